/*
 * Measures how wide each text a control shows is and how much room the control gives it, then
 * shrinks fonts until every text fits. TextRooms picks a per-kind helper that asks the control's
 * style for its content rectangle and measures the text in the control's current font. FitTexts
 * repeats that measurement after every half-pixel step, so each step re-reads the rooms and
 * widths. String grids shrink their own cell and title fonts, and a group box's children get their
 * fonts back after the box shrinks.
 */
#include "toolkit/TextFit.h"
#include "toolkit/DesignFont.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/StringGrid.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionToolButton>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace aurivel::toolkit {

namespace {

// QT_LOGGING_RULES="aurivel.fit.debug=true" lists every control whose font shrank.
Q_LOGGING_CATEGORY(lcFit, "aurivel.fit", QtWarningMsg)

// Widest line of `text` in `font`, mnemonic ampersands left out.
double LineWidth(const QFont& font, QString text)
{
    // Mnemonic markers are not drawn, so they must not count towards the width.
    text.remove(QLatin1Char('&'));
    const QFontMetricsF metrics(font);
    double widest = 0.0;
    // Each line is measured on its own; the widest one sets the need.
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

void Add(std::vector<TextRoom>& rooms, const QString& text, double needed, double room)
{
    // Empty texts add no entry, so they never block a fit.
    if (!text.isEmpty())
        rooms.push_back({text, needed, room});
}

void LabelRooms(const QLabel* label, std::vector<TextRoom>& rooms)
{
    // A word-wrapped label breaks its lines to fit its width rather than running past it, so it is
    // left out.
    if (label->wordWrap() || label->text().isEmpty())
        return;
    double needed = 0.0;
    // Rich text is laid out as a document with no margin, so its ideal width counts only the
    // laid-out text and not its markup.
    if (label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        needed = document.idealWidth();
    } else {
        needed = LineWidth(label->font(), label->text());
    }
    // A negative indent counts as zero.
    const double room = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
    Add(rooms, label->text(), needed, room);
}

void ButtonRooms(const QAbstractButton* button, std::vector<TextRoom>& rooms)
{
    const QString text = button->text();
    if (text.isEmpty())
        return;
    const double needed = LineWidth(button->font(), text);
    const QStyle* style = button->style();
    // The whole box is the default room, used by speed buttons and any other kind of button.
    double room = button->width();
    if (qobject_cast<const QRadioButton*>(button) || qobject_cast<const QCheckBox*>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
        option.rect = button->rect();
        // The contents sub-element leaves out the indicator, so only the text beside the box or
        // circle is measured.
        room = style->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option,
                                     button)
                   .width();
    } else if (qobject_cast<const QToolButton*>(button)) {
        // A tool button loses its frame width on both sides.
        room = button->width() - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    } else if (qobject_cast<const QPushButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        // A push button loses the style's button margin on both sides of its contents rectangle.
        room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width()
               - 2 * style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    }
    // The program's own speed buttons draw their text centred in their whole box.
    Add(rooms, text, needed, room);
}

void GroupBoxRooms(const QGroupBox* box, std::vector<TextRoom>& rooms)
{
    if (box->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // A check box in the title moves the label to the right, so it is included when placing it.
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // The title is drawn from the label's left edge and cut at the box's right edge.
    const double room = std::min<double>(label.width(), box->width() - label.left());
    Add(rooms, box->title(), LineWidth(box->font(), box->title()), room);
}

void LineEditRooms(const QLineEdit* edit, std::vector<TextRoom>& rooms)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    // A frameless line edit has no frame width to take off its contents.
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    // A line edit keeps 2 pixels free on each side of its text.
    const double room = contents.width() - margins.left() - margins.right() - 2 * 2;
    Add(rooms, edit->text(), LineWidth(edit->font(), edit->text()), room);
}

void GridRooms(const StringGrid* grid, std::vector<TextRoom>& rooms)
{
    for (int c = 0; c < grid->columnCount(); ++c) {
        // Every cell of a column shares the width of that column's row 0, and the title is checked
        // against the same room.
        const double room = grid->cellBounds(c, 0).width();
        Add(rooms, grid->columnTitle(c), LineWidth(grid->titleFont(), grid->columnTitle(c)), room);
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QString text = grid->displayedText(c, r);
            Add(rooms, text, LineWidth(grid->cellFont(), text), room);
        }
    }
}

bool AllFit(const QWidget* control)
{
    const std::vector<TextRoom> rooms = TextRooms(control);
    // A control with no texts counts as fitting.
    return std::all_of(rooms.begin(), rooms.end(), [](const TextRoom& r) { return r.fits(); });
}

}  // namespace

std::vector<TextRoom> TextRooms(const QWidget* control)
{
    std::vector<TextRoom> rooms;
    if (const auto* label = qobject_cast<const QLabel*>(control))
        LabelRooms(label, rooms);
    else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        ButtonRooms(button, rooms);
    else if (const auto* box = qobject_cast<const QGroupBox*>(control))
        GroupBoxRooms(box, rooms);
    else if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        LineEditRooms(edit, rooms);
    else if (const auto* grid = qobject_cast<const StringGrid*>(control))
        GridRooms(grid, rooms);
    return rooms;
}

double FitTexts(QWidget* control, double floorPixels)
{
    // Returns the control's own font size even for a string grid, whose cell and title fonts are
    // left untouched then.
    if (AllFit(control))
        return PixelSizeF(control->font());
    // A string grid draws with fonts of its own: those shrink.
    if (auto* grid = qobject_cast<StringGrid*>(control)) {
        QFont cells = grid->cellFont();
        QFont titles = grid->titleFont();
        // Both fonts shrink together until the smaller would pass the floor. With cells at 12,
        // titles at 10 and a floor of 9: one step gives 11.5 and 9.5, a second gives 11 and 9, and
        // then 9 - 0.5 < 9 stops the loop.
        while (!AllFit(grid) && std::min(PixelSizeF(cells), PixelSizeF(titles)) - 0.5 >= floorPixels) {
            SetPixelSizeF(cells, PixelSizeF(cells) - 0.5);
            SetPixelSizeF(titles, PixelSizeF(titles) - 0.5);
            grid->setCellFont(cells);
            grid->setTitleFont(titles);
        }
        qCDebug(lcFit) << grid->objectName() << "cells" << PixelSizeF(cells) << "titles" << PixelSizeF(titles);
        return PixelSizeF(cells);
    }
    // A group box's font is inherited by its children: only its title is to
    // shrink, so the children keep the fonts they had.
    std::vector<std::pair<QWidget*, QFont>> childFonts;
    if (qobject_cast<const QGroupBox*>(control)) {
        // Fonts are saved before the box's font changes, so each direct child gets its earlier
        // font back below.
        for (QWidget* child : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            childFonts.emplace_back(child, child->font());
    }
    QFont font = control->font();
    double pixels = PixelSizeF(font);
    // At most (size - floor) / 0.5 steps, for example six from 12 down to 9. At the floor the text
    // may still not fit.
    while (!AllFit(control) && pixels - 0.5 >= floorPixels) {
        pixels -= 0.5;
        SetPixelSizeF(font, pixels);
        control->setFont(font);
    }
    for (auto& [child, childFont] : childFonts)
        child->setFont(childFont);
    // front() has an entry here: a control with no texts returned at the first AllFit check.
    qCDebug(lcFit) << control->objectName() << TextRooms(control).front().text << pixels;
    return pixels;
}

void FitAllTexts(QWidget* root, double floorPixels)
{
    FitTexts(root, floorPixels);
    // The root is fitted first, then every widget below it in any depth. A child that still
    // inherits its parent's font starts from the parent's shrunk size.
    for (QWidget* child : root->findChildren<QWidget*>())
        FitTexts(child, floorPixels);
}

}  // namespace aurivel::toolkit
