// The explanation panel of every simulation that has one, opened from the
// home menu as a student does: in English and in each translation its own
// HTML file, shown whole with its formulas unchanged, and English where a
// translation is missing. For the two screens whose explanation summarises
// a document on the website: the link to it, and what the document button
// does when the document opens and when it cannot.
#include "app/Unit1.h"
#include "toolkit/DocumentOpener.h"
#include "toolkit/ExplanationPanel.h"
#include "toolkit/SimulationFrame.h"
#include "toolkit/Translation.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

using aurivel::toolkit::ExplanationHtml;
using aurivel::toolkit::ExplanationPanel;

namespace {

// The main window, active, with one simulation open.
struct OpenSimulation {
    // Shows the main window and waits for it to become active. Failing to activate only warns, but
    // the keyboard steps later rely on the focus. An unknown name or a missing panel stops the
    // whole run.
    explicit OpenSimulation(const QString& name)
    {
        form = std::make_unique<TForm1>();
        form->show();
        QApplication::setActiveWindow(form.get());
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("main window not active");
        if (!form->OpenSimulationNamed(name))
            qFatal("no simulation %s", qPrintable(name));
        // The panel is the first ExplanationPanel found among the frame's descendants.
        frame = qobject_cast<aurivel::toolkit::SimulationFrame*>(form->activeSimulation());
        panel = frame->findChild<ExplanationPanel*>();
        if (!panel)
            qFatal("%s has no explanation panel", qPrintable(name));
    }

    // The form owns the window and everything in it. frame and panel point into it and are only
    // valid while this struct lives.
    std::unique_ptr<TForm1> form;
    aurivel::toolkit::SimulationFrame* frame = nullptr;
    ExplanationPanel* panel = nullptr;
};

// Returns an empty string when the resource cannot be opened, so a missing file compares as empty.
QString ResourceText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class ExplanationTest : public QObject {
    Q_OBJECT

private slots:
    void shownInEveryLanguage_data();
    void shownInEveryLanguage();
    void missingTranslationFallsBackToEnglish_data();
    void missingTranslationFallsBackToEnglish();
    void noLinkWithoutDocument_data();
    void noLinkWithoutDocument();
    void webDocumentLinked_data();
    void webDocumentLinked();
    void documentButtonOpensTheWebDocumentOrSaysWhyNot_data();
    void documentButtonOpensTheWebDocumentOrSaysWhyNot();
};

// Every paragraph's opening words in English: all of them in the English
// panel, none in a translated one.
void ExplanationTest::shownInEveryLanguage_data()
{
    // Usually equal to folder, but the lab screen's files live under "spacetime".
    QTest::addColumn<QString>("simulation");  // the command line's --screen name
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("opening");  // the panel's text starts with it
    QTest::addColumn<QString>("phrase");   // further on in that language
    QTest::addColumn<QStringList>("formulas");
    // Opening words of each English paragraph. These double as markers that the English text is
    // present.
    QTest::addColumn<QStringList>("paragraphs");

    const QStringList lorentz{"Two observers describe", "The Lorentz transformation takes",
                              "In the Minkowski diagram the axes", "The squared spacetime interval",
                              "The hyperbolae through P and Q", "The full text, with figures"};
    // The formulas use Unicode primes, Greek letters and superscripts. Each must appear as-is in
    // every language, which shows the formulas were carried over unchanged.
    const QStringList lorentzFormulas{"x′ = γ (x − β ct)", "ct′ = γ (ct − β x)", "γ = 1/√(1 − β²)",
                                      "Δs² = −(cΔt)² + Δx²"};
    QTest::newRow("Lorentz, English") << "lorentz" << "lorentz" << "en"
                                      << "Lorentz transformations in the Minkowski spacetime"
                                      << "Two observers describe the same events" << "light runs along the diagonals"
                                      << lorentzFormulas << lorentz;
    QTest::newRow("Lorentz, German") << "lorentz" << "lorentz" << "de"
                                     << "Lorentz-Transformationen in der Minkowski-Raumzeit"
                                     << "Zwei Beobachter beschreiben dieselben Ereignisse" << "Ruhesystem S"
                                     << lorentzFormulas << lorentz;
    QTest::newRow("Lorentz, Dutch") << "lorentz" << "lorentz" << "nl"
                                    << "Lorentztransformaties in de Minkowski-ruimtetijd"
                                    << "Twee waarnemers beschrijven dezelfde gebeurtenissen" << "rustsysteem S"
                                    << lorentzFormulas << lorentz;

    const QStringList momentum{"An object of rest mass", "At low speeds the two agree",
                               "The total energy of the object", "After de Broglie every object",
                               "A photon has no rest mass", "Choose an object and a graph",
                               "The full text, with figures"};
    const QStringList momentumFormulas{"p = γmv", "Ek = (γ − 1) mc²", "E² = (pc)² + (mc²)²", "λ = h/p"};
    QTest::newRow("momentum, English") << "momentum" << "momentum" << "en" << "Relativistic momentum and energy"
                                       << "An object of rest mass" << "no object with mass reaches c"
                                       << momentumFormulas << momentum;
    QTest::newRow("momentum, German") << "momentum" << "momentum" << "de" << "Relativistischer Impuls und Energie"
                                      << "Ein Körper der Ruhemasse" << "de Broglie" << momentumFormulas << momentum;
    QTest::newRow("momentum, Dutch") << "momentum" << "momentum" << "nl" << "Relativistische impuls en energie"
                                     << "Een voorwerp met rustmassa" << "de Broglie" << momentumFormulas << momentum;

    const QStringList doppler{"A source moves along", "Sound (classic)", "Light (relativistic)",
                              "Two classic predictions", "Wavelength and colour", "Using the screen"};
    const QStringList dopplerFormulas{"1 − β cos θ", "γ = 1/√(1 − β²)", "arcsin(1/|β|)", "λ/λ₀ − 1",
                                      "√((1 + β)/(1 − β))"};
    QTest::newRow("Doppler, English") << "doppler" << "doppler" << "en" << "Classic and relativistic Doppler effects"
                                      << "A source moves along a straight line" << "reverse order"
                                      << dopplerFormulas << doppler;
    QTest::newRow("Doppler, German") << "doppler" << "doppler" << "de" << "Klassischer und relativistischer Dopplereffekt"
                                     << "Eine Quelle bewegt sich" << "umgekehrter Reihenfolge" << dopplerFormulas
                                     << doppler;
    QTest::newRow("Doppler, Dutch") << "doppler" << "doppler" << "nl" << "Klassiek en relativistisch dopplereffect"
                                    << "Een bron beweegt" << "omgekeerde" << dopplerFormulas << doppler;

    const QStringList hyperbolic{"A Lorentz boost is a", "rotation of spacetime", "Compare the rotation of the plane",
                                 "Two boosts", "An event E has its own hyperbolic angle"};
    const QStringList hyperbolicFormulas{"(β₁ + β₂)/(1 + β₁β₂)", "x′ = x cosh φ − ct sinh φ"};
    QTest::newRow("hyperbolic, English") << "hyperbolic" << "hyperbolic" << "en"
                                         << "Lorentz boosts as hyperbolic rotations of spacetime"
                                         << "A Lorentz boost is a rotation of spacetime" << "rapidities add"
                                         << hyperbolicFormulas << hyperbolic;
    QTest::newRow("hyperbolic, German") << "hyperbolic" << "hyperbolic" << "de"
                                        << "Lorentz-Boosts als hyperbolische Drehungen der Raumzeit"
                                        << "Ein Lorentz-Boost ist eine"
                                        << "Drehung der Raumzeit um einen hyperbolischen Winkel" << hyperbolicFormulas
                                        << hyperbolic;
    QTest::newRow("hyperbolic, Dutch") << "hyperbolic" << "hyperbolic" << "nl"
                                       << "Lorentzboosts als hyperbolische rotaties van de ruimtetijd"
                                       << "Een lorentzboost is een"
                                       << "draaiing van de ruimtetijd over een hyperbolische hoek" << hyperbolicFormulas
                                       << hyperbolic;

    const QStringList lab{"The lab shows a", "A body's leg of constant proper acceleration",
                          "Choose a scenario and read its note", "Play runs the now time"};
    const QStringList labFormulas{"ct′ = cosh ψ · ct − sinh ψ · x", "Δs² = −Δ(ct)² + Δx²"};
    // The only row where simulation and folder differ: screen "lab", files under "spacetime".
    QTest::newRow("lab, English") << "lab" << "spacetime" << "en"
                                  << "The spacetime lab: worldlines, light signals, clocks and frames"
                                  << "The lab shows a scene" << "never by stepping in time" << labFormulas << lab;
    QTest::newRow("lab, German") << "lab" << "spacetime" << "de"
                                 << "Das Raumzeit-Labor: Weltlinien, Lichtsignale, Uhren und Bezugssysteme"
                                 << "Das Labor zeigt eine Szene" << "Lichtsignale" << labFormulas << lab;
    QTest::newRow("lab, Dutch") << "lab" << "spacetime" << "nl"
                                << "Het ruimtetijdlab: wereldlijnen, lichtsignalen, klokken en stelsels"
                                << "Het lab toont een scène" << "lichtsignalen" << labFormulas << lab;
}

void ExplanationTest::shownInEveryLanguage()
{
    QFETCH(QString, simulation);
    QFETCH(QString, folder);
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, opening);
    QFETCH(QString, phrase);
    QFETCH(QStringList, formulas);
    QFETCH(QStringList, paragraphs);
    const bool english = language == QLatin1String("en");

    // The file, compiled into the program.
    const QString file = QStringLiteral(":/explanations/%1/explanation%2.html")
                             .arg(folder, english ? QString() : QLatin1Char('_') + language);
    const QString html = ResourceText(file);
    // Guards against an unreadable resource. Without it, two empty strings would satisfy the
    // comparisons below.
    QVERIFY2(html.contains(QLatin1String("<p")), qPrintable(file));
    // ExplanationHtml must return the file's exact contents, not a processed copy.
    QCOMPARE(ExplanationHtml(folder, language), html);
    if (!english)
        QVERIFY(html != ResourceText(QStringLiteral(":/explanations/%1/explanation.html").arg(folder)));

    // The panel shows it, under its title in that language.
    QVERIFY(aurivel::toolkit::UseLanguage(language));
    // QVERIFY and QCOMPARE return from the function on failure. The guard still puts the language
    // back to English, so later rows start in English.
    const auto back = qScopeGuard([] { aurivel::toolkit::UseLanguage(QStringLiteral("en")); });
    // The language is set before the simulation opens, so the panel is built in it.
    OpenSimulation open(simulation);
    QCOMPARE(open.panel->explanation(), folder);
    QCOMPARE(open.panel->html(), html);
    QCOMPARE(open.panel->title(), title);
    const QString text = open.panel->plainText();
    // The panel's text must start with the file's first words, so nothing is cut from the start.
    // On failure it shows the first 120 characters.
    QVERIFY2(text.startsWith(opening), qPrintable(text.left(120)));
    QVERIFY2(text.contains(phrase), qPrintable(phrase));
    for (const QString& formula : formulas)
        QVERIFY2(text.contains(formula), qPrintable(formula));
    // In English every paragraph marker must appear. In a translation none may appear, which
    // catches a partly translated file or an English fallback.
    for (const QString& paragraph : paragraphs)
        QVERIFY2(text.contains(paragraph) == english, qPrintable(paragraph));
}

// A simulation with an English and a German file only (a probe compiled
// into this test): Dutch, and a language the program does not have, read
// the English; an unknown simulation has no explanation.
void ExplanationTest::missingTranslationFallsBackToEnglish_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    // The expected texts include the trailing newline, because ExplanationHtml returns the file
    // byte for byte.
    QTest::newRow("English") << "probe" << "en" << "<p>The probe's explanation.</p>\n";
    QTest::newRow("German") << "probe" << "de" << "<p>Die Erklärung der Sonde.</p>\n";
    QTest::newRow("Dutch, no file") << "probe" << "nl" << "<p>The probe's explanation.</p>\n";
    QTest::newRow("French, no file") << "probe" << "fr" << "<p>The probe's explanation.</p>\n";
    // An unknown folder yields an empty string rather than another simulation's text.
    QTest::newRow("no such simulation") << "nowhere" << "de" << "";
}

void ExplanationTest::missingTranslationFallsBackToEnglish()
{
    QFETCH(QString, folder);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    QCOMPARE(ExplanationHtml(folder, language), expected);
    // The panel of a screen in that language.
    const bool known = aurivel::toolkit::UseLanguage(language);
    const auto back = qScopeGuard([] { aurivel::toolkit::UseLanguage(QStringLiteral("en")); });
    // A panel on its own, without the main window, loads the same text through setExplanation.
    ExplanationPanel panel;
    panel.setExplanation(folder);
    QCOMPARE(panel.html(), known ? expected : ExplanationHtml(folder, QStringLiteral("en")));
}

// The screens with no document on the website link none, not even the
// website itself.
void ExplanationTest::noLinkWithoutDocument_data()
{
    QTest::addColumn<QString>("simulation");
    QTest::newRow("Doppler") << "doppler";
    QTest::newRow("hyperbolic") << "hyperbolic";
    QTest::newRow("lab") << "lab";
}

void ExplanationTest::noLinkWithoutDocument()
{
    QFETCH(QString, simulation);
    OpenSimulation open(simulation);
    // No document path means the panel offers nothing to open.
    QCOMPARE(open.panel->documentPath(), QString());
    const QString text = open.panel->plainText();
    // The base address must not appear anywhere. On failure it shows the last 200 characters,
    // where a link would sit.
    QVERIFY2(!text.contains(aurivel::WebsiteBaseAddress()), qPrintable(text.right(200)));
    // This paragraph heads the link in the Lorentz and momentum texts, so it must be absent here
    // too.
    QVERIFY(!text.contains(QStringLiteral("The full text, with figures")));
}

void ExplanationTest::webDocumentLinked_data()
{
    QTest::addColumn<QString>("simulation");
    QTest::addColumn<QString>("document");
    // Object name of the frame's left column widget, looked up with findChild.
    QTest::addColumn<QString>("leftColumn");  // the panel lies right of it
    // The document path is appended to WebsiteBaseAddress to form the full link.
    QTest::newRow("Lorentz") << "lorentz" << "/wp-content/uploads/2026/12/SRLorentzTransformationsInMinkowskiSpaceTime.pdf"
                             << "Panel4";
    QTest::newRow("momentum") << "momentum" << "/wp-content/uploads/2026/12/SRRelativisticMomentumAndEnergy.pdf"
                              << "Panel11";
}

// F1 shows the explanation inside the program, offline; its link is the
// web document, which only the link and the document button open.
void ExplanationTest::webDocumentLinked()
{
    QFETCH(QString, simulation);
    QFETCH(QString, document);
    QFETCH(QString, leftColumn);
    QList<QUrl> opened;
    // Installs a recorder that reports success without starting a browser. The previous opener is
    // returned and put back by the guard below, even when a check fails.
    const auto previous = aurivel::toolkit::setCheckedUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    const auto restore = qScopeGuard([&] { aurivel::toolkit::setCheckedUrlOpener(previous); });
    OpenSimulation open(simulation);
    ExplanationPanel* panel = open.panel;
    // The panel starts hidden. ShowExplanation toggles it, as the last steps show.
    QVERIFY(!panel->isVisible());
    open.frame->ShowExplanation();
    QVERIFY(panel->isVisible());
    const QString address = aurivel::WebsiteBaseAddress() + document;
    QVERIFY(panel->plainText().contains(address));
    // Showing the panel opened nothing, so the explanation works offline.
    QVERIFY(opened.isEmpty());
    // Emitting anchorClicked stands in for a click on the link without locating it in the text
    // layout.
    emit panel->findChild<QTextBrowser*>()->anchorClicked(QUrl(address));
    QCOMPARE(opened, QList<QUrl>{QUrl(address)});
    // Over the chart or diagram, beside the left column.
    QVERIFY(panel->geometry().left() >= open.frame->findChild<QWidget*>(leftColumn)->geometry().right());
    QVERIFY(open.frame->rect().contains(panel->geometry()));
    // Esc in the panel closes it; F1 opens and closes it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!panel->isVisible());
    open.frame->ShowExplanation();
    QVERIFY(panel->isVisible());
    open.frame->ShowExplanation();
    QVERIFY(!panel->isVisible());
}

// Reuses the same rows. The leftColumn column is not fetched here.
void ExplanationTest::documentButtonOpensTheWebDocumentOrSaysWhyNot_data() { webDocumentLinked_data(); }

void ExplanationTest::documentButtonOpensTheWebDocumentOrSaysWhyNot()
{
    QFETCH(QString, simulation);
    QFETCH(QString, document);
    // Flipped between the two clicks to switch the opener from success to failure.
    bool taken = true;
    QList<QUrl> opened;
    const auto previous = aurivel::toolkit::setCheckedUrlOpener([&](const QUrl& url) {
        opened << url;
        return taken;
    });
    const auto restore = qScopeGuard([&] { aurivel::toolkit::setCheckedUrlOpener(previous); });
    OpenSimulation open(simulation);
    ExplanationPanel* panel = open.panel;
    QTest::mouseClick(open.frame->documentButton(), Qt::LeftButton);
    QCOMPARE(opened, QList<QUrl>{QUrl(aurivel::WebsiteBaseAddress() + document)});
    // A successful open leaves the panel hidden.
    QVERIFY(!panel->isVisible());
    taken = false;  // no browser: said on screen, and the panel offered
    QTest::mouseClick(open.frame->documentButton(), Qt::LeftButton);
    // The second click still tried the opener before falling back.
    QCOMPARE(opened.size(), 2);
    QVERIFY(panel->isVisible());
    // The notice contains the address the opener was given, so the student can open it by hand.
    QVERIFY2(panel->notice().contains(opened.last().toString()), qPrintable(panel->notice()));
    QVERIFY(panel->findChild<QLabel*>(QStringLiteral("explanationNotice"))->isVisible());
    // Closed and opened again by F1: no notice left.
    panel->close();
    open.frame->ShowExplanation();
    QCOMPARE(panel->notice(), QString());
}

// Unlike the error-box test, this one uses the standard QTEST_MAIN entry point.
QTEST_MAIN(ExplanationTest)
#include "test_explanations.moc"
