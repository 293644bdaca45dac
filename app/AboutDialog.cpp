/*
 * Builds the About box as a vertical column: one selectable label per entry of Lines(), a language
 * chooser with a note under it, and a Close button. The chooser writes the chosen language code to
 * the settings as soon as the selection changes. The note then says either that the choice takes
 * effect at the next start or why it was not saved.
 */
#include "app/AboutDialog.h"
#include "toolkit/Chart.h"
#include "toolkit/Colours.h"

#include "Settings.h"

#include "app/WindowSettings.h"
#include "toolkit/Translation.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QSettings>
#include <QLabel>
#include <QVBoxLayout>

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutDialog"));
    using aurivel::toolkit::Tr;
    setWindowTitle(Tr(QStringLiteral("About Aurivel")));
    auto* layout = new QVBoxLayout(this);
    const QStringList lines = Lines();
    for (int i = 0; i < lines.size(); ++i) {
        auto* label = new QLabel(lines.at(i), this);
        // Object names count from 1, so the first line is "aboutLine1".
        label->setObjectName(QStringLiteral("aboutLine%1").arg(i + 1));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The first entry, the program's title, is drawn bold at 16 pixels in the toolkit's olive
        // green.
        if (i == 0) {
            QFont f = label->font();
            f.setBold(true);
            f.setPixelSize(16);
            label->setFont(f);
            QPalette pal = label->palette();
            pal.setColor(QPalette::WindowText, aurivel::colours::DarkOliveGreen);
            label->setPalette(pal);
        }
        layout->addWidget(label);
    }
    // The language the program starts in from now on.
    auto* language = new QComboBox(this);
    language->setObjectName(QStringLiteral("aboutLanguage"));
    language->setAccessibleName(QStringLiteral("language of the program"));
    const QStringList codes = aurivel::toolkit::Languages();
    const QStringList names = {QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Nederlands")};
    for (int i = 0; i < codes.size(); ++i)
        language->addItem(names.at(i), codes.at(i));
    // The current language is selected before the signal is connected, so this choice saves
    // nothing; a code missing from the list gives index -1, leaving no item selected.
    language->setCurrentIndex(int(codes.indexOf(aurivel::toolkit::CurrentLanguage())));
    auto* note = new QLabel(this);
    note->setObjectName(QStringLiteral("aboutLanguageNote"));
    // An empty `unsaved` counts as saved; otherwise it holds the reason shown in "Not saved: %1.",
    // taken from RememberLanguage when settings open, or left as OpenSettings set it.
    connect(language, &QComboBox::currentIndexChanged, this, [language, note] {
        QString unsaved;
        if (const std::unique_ptr<QSettings> settings = aurivel::OpenSettings(&unsaved))
            unsaved = aurivel::RememberLanguage(*settings, language->currentData().toString());
        note->setText(unsaved.isEmpty() ? Tr(QStringLiteral("Aurivel starts in this language from its next start."))
                                        : Tr(QStringLiteral("Not saved: %1.")).arg(unsaved));
    });
    layout->addWidget(language);
    layout->addWidget(note);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("aboutButtons"));
    // The Close button emits rejected, so closing goes through reject() as Escape does.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// qVersion() is the Qt the program runs with and QT_VERSION_STR the one it was compiled against,
// so the two can differ.
QStringList AboutDialog::Lines()
{
    using namespace aurivel::settings;
    using aurivel::toolkit::Tr;
    return {
        Tr(QStringLiteral("Aurivel - Special Relativity")),
        Tr(QStringLiteral("Version %1")).arg(QLatin1String(Version)),
        Tr(QStringLiteral("Licence: %1")).arg(QLatin1String(License)),
        Tr(QStringLiteral("Author: %1")).arg(QString::fromUtf8(AuthorName)),
        Tr(QStringLiteral("Website: %1")).arg(QString::fromUtf8(WebsiteBaseAddress)),
        Tr(QStringLiteral("Qt %1 (built with %2), QCustomPlot %3"))
            .arg(QLatin1String(qVersion()), QLatin1String(QT_VERSION_STR), aurivel::toolkit::ChartLibraryVersion()),
    };
}
