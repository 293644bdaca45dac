/*
 * Keeps the installed translator and language code in two globals. UseLanguage replaces them, Tr
 * looks texts up through the translator, and VisitTexts walks an object tree, offering each worded
 * text property and grid column title to a callback. TranslateTexts joins these so a newly built
 * screen is shown in the language in use.
 */
#include "toolkit/Translation.h"
#include "toolkit/StringGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

namespace aurivel::toolkit {

namespace {

// QPointer turns null if the translator is deleted elsewhere, so a stale pointer is never used.
QPointer<QTranslator> g_translator;
QString g_language = QStringLiteral("en");

// A text worth a translator's look: it holds a letter, and no decimal
// number (a value the program computed, such as "φ = 0.50").
bool HasWords(const QString& text)
{
    bool letter = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        letter = letter || text.at(i).isLetter();
        // A dot between two digits marks a decimal number. "φ = 0.50" is skipped, while "Step 3"
        // holds letters and no such dot, so it is kept.
        if (text.at(i) == QLatin1Char('.') && i > 0 && i + 1 < text.size() && text.at(i - 1).isDigit()
            && text.at(i + 1).isDigit())
            return false;
    }
    return letter;
}

void VisitProperty(QObject* object, const char* name, const std::function<QString(const QString&)>& visit)
{
    const QMetaObject* meta = object->metaObject();
    const int index = meta->indexOfProperty(name);
    if (index < 0)
        return;
    const QMetaProperty property = meta->property(index);
    // Only writable string properties can take a replacement.
    if (property.typeId() != QMetaType::QString || !property.isWritable())
        return;
    const QString text = property.read(object).toString();
    if (!HasWords(text))
        return;
    const QString replaced = visit(text);
    // The property is written only when the text changed.
    if (replaced != text)
        property.write(object, replaced);
}

}  // namespace

QStringList Languages() { return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("nl")}; }

bool UseLanguage(const QString& code)
{
    if (g_translator) {
        QCoreApplication::removeTranslator(g_translator);
        delete g_translator.data();
    }
    // Resetting to English first means a failed switch leaves the designed texts.
    g_language = QStringLiteral("en");
    if (code == QLatin1String("en") || code.isEmpty())
        return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Only listed codes are loaded, from compiled-in resources. The translator is deleted when a
    // code is unlisted or fails to load.
    if (!Languages().contains(code) || !translator->load(QStringLiteral(":/translations/aurivel_%1.qm").arg(code))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    g_translator = translator;
    g_language = code;
    return true;
}

QString CurrentLanguage() { return g_language; }

QString Tr(const QString& english)
{
    // Without a translator the English text comes back as it is.
    if (!g_translator)
        return english;
    // Looked up in the single "aurivel" context by the English text in UTF-8.
    return QCoreApplication::translate("aurivel", english.toUtf8().constData());
}

void VisitTexts(QObject* root, const std::function<QString(const QString&)>& visit)
{
    QList<QObject*> objects = root->findChildren<QObject*>();
    // The root is visited too, ahead of its descendants in any depth.
    objects.prepend(root);
    for (QObject* object : objects) {
        // A line edit's text is a value and stays unvisited.
        if (!qobject_cast<QLineEdit*>(object))
            VisitProperty(object, "text", visit);
        VisitProperty(object, "title", visit);
        VisitProperty(object, "windowTitle", visit);
        VisitProperty(object, "toolTip", visit);
        // Grid column titles are not properties, so they are visited here.
        if (auto* grid = qobject_cast<StringGrid*>(object)) {
            for (int c = 0; c < grid->columnCount(); ++c) {
                const QString title = grid->columnTitle(c);
                if (HasWords(title))
                    grid->setColumnTitle(c, visit(title));
            }
        }
    }
}

void TranslateTexts(QWidget* root)
{
    // Nothing is installed for English, so the walk is skipped.
    if (!g_translator)
        return;
    VisitTexts(root, [](const QString& text) { return Tr(text); });
}

}  // namespace aurivel::toolkit
