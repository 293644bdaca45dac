// The program in German or Dutch.
//
// English, the designed texts, is the program's own language whatever the
// system's locale. Another language is chosen on the command line
// (--language) or in the About box; its texts come from Qt Linguist files
// (translations/aurivel_de.ts, aurivel_nl.ts) compiled into the program,
// all in one context, "aurivel", keyed by the English text. A screen's
// texts are translated once when it is built (TranslateTexts); the few
// texts a screen changes later pass through Tr where they are set. Numbers
// are never translated: they keep their "." and exact forms.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QWidget;

namespace aurivel::toolkit {

// "en", "de" or "nl".
QStringList Languages();

// Switches the program to `code` ("en" for the designed texts); false if
// that language's texts are not in the program. Screens built afterwards
// show it.
bool UseLanguage(const QString& code);

// The language in use.
QString CurrentLanguage();

// `english` in the language in use.
QString Tr(const QString& english);

// Every translatable text of `root` and the objects below it: captions,
// titles, button, action and label texts, hints, and the titles of grids
// and charts; not the values controls show (line edits' texts, grid cells),
// nor the names a screen reader reads, which stay English. `visit` may
// return a replacement (or the same text).
void VisitTexts(QObject* root, const std::function<QString(const QString&)>& visit);

// Translates the texts of `root` and the controls below it into the
// language in use (nothing to do for English).
void TranslateTexts(QWidget* root);

}  // namespace aurivel::toolkit
