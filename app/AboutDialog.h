// The About box: the program's name, version and licence, its author, and
// the versions of Qt and of the chart library it runs with. Shift+F1 or the
// information button's menu opens it.
#pragma once

#include <QDialog>

class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // The box's text, line by line, as it shows.
    static QStringList Lines();
};
