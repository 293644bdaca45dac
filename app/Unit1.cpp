#include "app/Unit1.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Aurivel - Special Relativity"));
    FormCreate();
}

void TForm1::FormCreate() { resize(1280, 800); }
