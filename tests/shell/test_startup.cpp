// Start-up and shutdown: the normal run ends with exit code 0 when the main
// window is closed; an error escaping start-up is reported, exit code 1; a
// signal closes every window, an open dialog's too, and ends the run with
// 128 plus its number.
#include "app/Application.h"
#include "app/Unit1.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

// Rewinds first, since the report was just written and the position sits at its end; fgets reads
// at most 255 characters or up to a newline per call, and the pieces are appended, so any line
// length comes back whole; an empty file gives "".
std::string readAll(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, file))
        text += buffer;
    return text;
}

// The name becomes the test's suffix through the generator passed to INSTANTIATE_TEST_SUITE_P;
// report is the exact text the report file must hold.
struct FailureCase {
    const char* name;
    std::function<int()> body;
    const char* report;
};

class StartUpFailure : public ::testing::TestWithParam<FailureCase> {};

}  // namespace

TEST_P(StartUpFailure, IsReportedWithNonZeroExitCode)
{
    // The temporary file is removed by fclose, so each case starts with an empty report.
    std::FILE* report = std::tmpfile();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(aurivel::RunGuarded(GetParam().body, report), 1);
    EXPECT_EQ(readAll(report), GetParam().report);
    std::fclose(report);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, StartUpFailure,
    ::testing::Values(
        FailureCase{"std_exception", [] () -> int { throw std::runtime_error("Cannot create the main window"); },
                    "aurivel: unhandled error: Cannot create the main window\n"},
        FailureCase{"other", [] () -> int { throw 7; }, "aurivel: unhandled error of unknown kind\n"},
        FailureCase{"inside_application", [] () -> int {
                        // A real Application exists when the error is thrown, so the error must
                        // still reach RunGuarded's report after the Application is destroyed
                        // during unwinding.
                        int argc = 1;
                        char name[] = "aurivel";
                        char* argv[] = {name, nullptr};
                        aurivel::Application app(argc, argv);
                        throw std::runtime_error("window design missing");
                    },
                    "aurivel: unhandled error: window design missing\n"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(StartUp, ClosingTheMainWindowEndsWithExitCodeZero)
{
    std::FILE* report = std::tmpfile();
    ASSERT_NE(report, nullptr);
    QPointer<QObject> openSimulation;
    bool sawWindow = false;
    const int code = aurivel::RunGuarded(
        [&] {
            int argc = 1;
            char name[] = "aurivel";
            char* argv[] = {name, nullptr};
            aurivel::Application app(argc, argv);
            TForm1 window;
            // The global must be cleared by closing the window, as checked after the run.
            Form1 = &window;
            window.show();
            // A zero-delay timer fires only once app.exec() runs its loop, so the window is
            // already shown; with the window as context, the call is dropped if the window goes
            // first.
            QTimer::singleShot(0, &window, [&] {
                sawWindow = window.isVisible() && window.Label1->text() == "Aurivel - Special Relativity  - Home";
                window.ListBoxItem23Click();
                // QPointer turns null when the object is destroyed, which the later check relies
                // on.
                openSimulation = window.activeSimulation();
                window.close();
            });
            return app.exec();
        },
        report);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(sawWindow);
    // The window took the open simulation with it.
    EXPECT_TRUE(openSimulation.isNull());
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(readAll(report), "");
    std::fclose(report);
}

TEST(StartUp, SignalWhileTheAboutBoxIsOpenClosesAllAndEndsWith128PlusItsNumber)
{
    int argc = 1;
    char name[] = "aurivel";
    char* argv[] = {name, nullptr};
    aurivel::Application app(argc, argv);
    // Must come before exec so that the signal ends the loop instead of the process.
    app.EndOnSignals();
    TForm1 window;
    Form1 = &window;
    window.show();
    bool aboutReturned = false;
    QTimer::singleShot(0, &window, [&] {
        // Raised once the About box's own event loop runs.
        QTimer::singleShot(0, [] { std::raise(SIGHUP); });
        window.ShowAbout();
        aboutReturned = true;
    });
    const int status = app.exec();
    EXPECT_TRUE(aboutReturned);
    EXPECT_EQ(app.endingSignal(), SIGHUP);
    // SIGHUP is 1, so 128 + 1 gives 129.
    EXPECT_EQ(app.exitCode(status), 129);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
