// The program in German and Dutch: every screen (found by clicking the menu
// rows) walked in several states (each radio button, each slider at both
// ends), its texts read once in English and once in the other language.
// Each English text must be in that language's Linguist file, and the
// screen must show its translation there, whole. English stays the default
// whatever the locale. AURIVEL_DUMP_TEXTS=<file> writes the English texts
// found, one a line, for keeping the Linguist files complete.
#include "app/AboutDialog.h"
#include "app/Unit1.h"
#include "tests/support/MainWindowWalk.h"
#include "toolkit/ExplanationPanel.h"
#include "toolkit/TextFit.h"
#include "toolkit/TrackBar.h"
#include "toolkit/Translation.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

// The texts of a walk in the order met, and the texts found cut.
struct Walk {
    QStringList texts;
    QStringList clipped;
};

void Read(QWidget* root, const QString& state, Walk& walk)
{
    aurivel::toolkit::VisitTexts(root, [&](const QString& text) {
        walk.texts << text;
        return text;
    });
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root))
            continue;
        for (const aurivel::toolkit::TextRoom& room : aurivel::toolkit::TextRooms(w)) {
            if (!room.fits())
                walk.clipped << QStringLiteral("%1: %2 \"%3\" needs %4 px, has %5 px")
                                    .arg(state, w->objectName(), room.text)
                                    .arg(room.needed, 0, 'f', 1)
                                    .arg(room.room, 0, 'f', 1);
        }
    }
}

// Every screen in every state the walk visits, in one language.
Walk WalkProgram(const QString& language)
{
    aurivel::toolkit::UseLanguage(language);
    Walk walk;
    TForm1 form;
    form.show();
    Read(&form, QStringLiteral("home"), walk);
    form.SpeedButton1Click();
    Read(&form, QStringLiteral("information panel"), walk);
    form.SpeedButton3Click();
    ForEachSimulation(form, [&](QWidget* screen) {
        const QString name = screen->objectName();
        Read(&form, name, walk);
        for (QRadioButton* radio : screen->findChildren<QRadioButton*>()) {
            if (!radio->isVisibleTo(&form) || !radio->isEnabled())
                continue;
            QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
            Read(&form, name + QStringLiteral(", ") + radio->objectName(), walk);
        }
        for (auto* slider : screen->findChildren<aurivel::toolkit::TrackBar*>()) {
            if (!slider->isVisibleTo(&form) || !slider->isEnabled())
                continue;
            for (double end : {slider->minimum(), slider->maximum()}) {
                slider->setValue(end);
                Read(&form, QStringLiteral("%1, %2 at %3").arg(name, slider->objectName()).arg(end), walk);
            }
        }
        // A screen whose explanation is in the program (F1): its panel too.
        if (screen->findChild<aurivel::toolkit::ExplanationPanel*>()) {
            form.ShowDocument();
            Read(&form, name + QStringLiteral(", explanation"), walk);
        }
    });
    aurivel::toolkit::UseLanguage(QStringLiteral("en"));
    return walk;
}

// A Linguist file's translations, by English text.
QHash<QString, QString> Translations(const QString& language)
{
    QFile file(QStringLiteral(AURIVEL_TRANSLATIONS_DIR "/aurivel_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QHash<QString, QString> table;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == QLatin1String("translation"))
            table.insert(source, xml.readElementText());
    }
    return table;
}

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void englishIsTheDefaultWhateverTheLocale()
    {
        QCOMPARE(aurivel::toolkit::CurrentLanguage(), QStringLiteral("en"));
        TForm1 form;
        QCOMPARE(form.Label11->text(), QStringLiteral("Simulations and models to choose (only in red are yet available)"));
        QVERIFY(!aurivel::toolkit::UseLanguage(QStringLiteral("fr")));
        QCOMPARE(aurivel::toolkit::CurrentLanguage(), QStringLiteral("en"));
    }

    void everyScreenTranslatedWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de";
        QTest::newRow("Dutch") << "nl";
    }
    void everyScreenTranslatedWhole()
    {
        QFETCH(QString, language);
        const Walk english = WalkProgram(QStringLiteral("en"));
        if (const QString dump = qEnvironmentVariable("AURIVEL_DUMP_TEXTS"); !dump.isEmpty()) {
            QFile file(dump);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QStringList unique = english.texts;
            unique.removeDuplicates();
            for (const QString& text : unique)
                file.write(QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n")).toUtf8() + '\n');
        }
        QVERIFY(english.clipped.isEmpty());
        const Walk translated = WalkProgram(language);
        QCOMPARE(translated.texts.size(), english.texts.size());
        const QHash<QString, QString> table = Translations(language);
        QVERIFY2(!table.isEmpty(), "no Linguist file");
        QStringList wrong;
        for (int i = 0; i < english.texts.size(); ++i) {
            const QString& source = english.texts.at(i);
            if (!table.contains(source))
                wrong << QStringLiteral("not in aurivel_%1.ts: \"%2\"").arg(language, source);
            else if (translated.texts.at(i) != table.value(source))
                wrong << QStringLiteral("\"%1\" shows as \"%2\", not \"%3\"")
                             .arg(source, translated.texts.at(i), table.value(source));
        }
        wrong.removeDuplicates();
        QStringList clipped = translated.clipped;
        clipped.removeDuplicates();
        for (const QString& line : wrong + clipped)
            qWarning().noquote() << line;
        QVERIFY2(wrong.isEmpty() && clipped.isEmpty(),
                 qPrintable(QStringLiteral("%1 texts untranslated, %2 cut (listed above)").arg(wrong.size()).arg(clipped.size())));
    }

    // Texts the walk does not read: the information panel line by line and
    // the About box, each as its Linguist file has it.
    void panelAndAboutBoxTranslated_data() { everyScreenTranslatedWhole_data(); }
    void panelAndAboutBoxTranslated()
    {
        QFETCH(QString, language);
        const QHash<QString, QString> table = Translations(language);
        const auto memo = [] { return TForm1().Memo1->toPlainText().split(QLatin1Char('\n')); };
        const QStringList english = memo();
        const QStringList englishAbout = AboutDialog::Lines();
        aurivel::toolkit::UseLanguage(language);
        const QStringList shown = memo();
        const QStringList shownAbout = AboutDialog::Lines();
        aurivel::toolkit::UseLanguage(QStringLiteral("en"));
        QCOMPARE(shown.size(), english.size());
        int translated = 0;
        for (int i = 0; i < english.size(); ++i) {
            if (table.contains(english.at(i))) {
                QCOMPARE(shown.at(i), table.value(english.at(i)));
                ++translated;
            }
        }
        QCOMPARE(translated, 21);  // all but the four blank lines and the two naming the website and the author
        QCOMPARE(shownAbout.at(0), table.value(englishAbout.at(0)));
        const char* const templates[] = {"Version %1", "Licence: %1", "Author: %1", "Website: %1"};
        for (int i = 0; i < 4; ++i) {
            const QString pattern = QLatin1String(templates[i]);
            const QString value = englishAbout.at(i + 1).mid(pattern.indexOf(QLatin1String("%1")));
            QCOMPARE(shownAbout.at(i + 1), table.value(pattern).arg(value));
        }
    }
};

QTEST_MAIN(TranslationTest)
#include "test_translations.moc"
