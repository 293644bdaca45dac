// The desktop entry and the icon installed with the program.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

// A file that cannot be opened reads as an empty string, which the description test rejects with
// the file's name.
std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::map<std::string, std::string> desktopEntry()
{
    std::istringstream lines(readFile(std::string(AURIVEL_DATA_DIR) + "/org.aurivel.Aurivel.desktop"));
    std::map<std::string, std::string> keys;
    std::string line;
    // The first line must be the group header; every later line is read as key=value, whatever
    // group it falls in.
    std::getline(lines, line);
    EXPECT_EQ(line, "[Desktop Entry]");
    while (std::getline(lines, line)) {
        // Split at the first '=', so a value may itself hold '='; lines without one, such as
        // blanks and comments, are skipped, and a repeated key keeps its last value.
        const auto eq = line.find('=');
        if (eq != std::string::npos)
            keys[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return keys;
}

// Each parameter is a key and the exact value it must have.
class DesktopEntryKey : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

}  // namespace

TEST_P(DesktopEntryKey, HasValue)
{
    const auto keys = desktopEntry();
    const auto it = keys.find(GetParam().first);
    ASSERT_NE(it, keys.end()) << GetParam().first;
    EXPECT_EQ(it->second, GetParam().second);
}

// Keys not listed here are not checked; Exec passes a single file through %f, which fits the
// lesson MIME type.
INSTANTIATE_TEST_SUITE_P(Keys, DesktopEntryKey,
                         ::testing::Values(std::pair{"Type", "Application"},
                                           std::pair{"Name", "Aurivel - Special Relativity"},
                                           std::pair{"Exec", "aurivel %f"},
                                           std::pair{"MimeType", "application/x-aurivel-lesson;"}, std::pair{"Icon", "org.aurivel.Aurivel"},
                                           std::pair{"Terminal", "false"},
                                           std::pair{"Categories", "Education;Physics;"}));

TEST(DesktopIcon, IsScalableSvg)
{
    const std::string svg = readFile(std::string(AURIVEL_DATA_DIR) + "/org.aurivel.Aurivel.svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    // Only substrings are checked: a 128 by 128 view box and opening and closing svg tags, not
    // that the file parses.
    EXPECT_NE(svg.find("viewBox=\"0 0 128 128\""), std::string::npos);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

// Every description of the program a desktop, a software centre or a manual
// reader shows names every simulation the program has.
class ProgramDescription : public ::testing::TestWithParam<const char*> {};

TEST_P(ProgramDescription, NamesEverySimulation)
{
    const std::string text = readFile(std::string(AURIVEL_DATA_DIR) + "/" + GetParam());
    ASSERT_FALSE(text.empty()) << GetParam();
    // Each name is searched as an exact, case-sensitive substring of the whole file.
    for (const char* simulation : {"Lorentz transformations", "momentum and energy", "Doppler", "rapidity"})
        EXPECT_NE(text.find(simulation), std::string::npos) << GetParam() << " does not name " << simulation;
}

INSTANTIATE_TEST_SUITE_P(Files, ProgramDescription,
                         ::testing::Values("org.aurivel.Aurivel.desktop", "org.aurivel.Aurivel.metainfo.xml.in",
                                           "aurivel.1.in"));
