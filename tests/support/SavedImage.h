// A view's image saved through its screen's export, checked as every saved
// view must be; the screen's own test then looks at what it shows.
#pragma once

#include "toolkit/ViewExport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

// The rows of a saved-image test: columns "file" and "scale".
inline void AddSavedImageRows(const QString& name)
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("scale");
    QTest::newRow("PNG") << name + QStringLiteral(".png") << 1;
    QTest::newRow("PNG, twice the size") << name + QStringLiteral(".png") << 2;
    QTest::newRow("SVG") << name + QStringLiteral(".svg") << 1;
}

// Saves the view of `exporter` as `file`, `scale` times its size, in a new
// folder, where it must be the only file. A PNG must be `size` × `scale`
// pixels; it is returned in `png` for the screen's own checks (left null
// when a check failed). An SVG must have the view box `size` and be all
// vectors: at least ten lines or paths, no embedded picture, and each of
// `texts` a text element of its own.
inline void CheckSavedImage(const aurivel::toolkit::ViewExport& exporter, const QString& file, int scale, QSize size,
                            const QStringList& texts, QImage& png)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(file);
    QCOMPARE(exporter.saveImage(path, scale), QString());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{file});
    if (file.endsWith(QLatin1String(".png"))) {
        const QImage saved(path);
        QCOMPARE(saved.size(), size * scale);
        png = saved;
        return;
    }
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), size));
    QFile svg(path);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(svg.readAll());
    QVERIFY(!content.contains(QLatin1String("<image")));
    QVERIFY(content.count(QLatin1String("<polyline")) + content.count(QLatin1String("<path")) >= 10);
    for (const QString& text : texts)
        QVERIFY2(content.contains(QStringLiteral(">%1<").arg(text.toHtmlEscaped())), qPrintable(text));
}
