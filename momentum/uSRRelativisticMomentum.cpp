/*
 * Builds and drives a screen that plots the momentum or kinetic energy of a chosen object against
 * speed, or a photon's values against frequency, and writes the matching readouts. The constructor
 * creates the widgets, writes the starting texts and selects the electron, lays out the panels,
 * then adds history, typed speed entry, the explanation panel and export. An object click runs
 * SelectMassiveObject or RadioButton7Click, which shows one chart, draws its curves and marker and
 * writes the readouts. The speed slider and typed speeds then go through ApplySpeed, and the
 * frequency slider through PlacePhotonMarker. The handlers share SelectedSpeed, SelectedFrequency,
 * Quantities, PhotonWavelength and PhotonEnergy, and ApplySpeed finds the current object only by
 * which massive chart is visible.
 */
#include "momentum/uSRRelativisticMomentum.h"
#include "toolkit/GroupBox.h"
#include "toolkit/Colours.h"

#include "text/NumberText.h"
#include "toolkit/Chart.h"
#include "toolkit/DesignFont.h"
#include "toolkit/DocumentOpener.h"
#include "toolkit/ExplanationPanel.h"
#include "toolkit/Accessibility.h"
#include "toolkit/ScreenHistory.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/ScreenLook.h"
#include "toolkit/TrackBar.h"
#include "toolkit/Translation.h"
#include "toolkit/TypedEntry.h"
#include "toolkit/ViewExport.h"

#include <QAction>
#include <QApplication>
#include <vector>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace aurivel;
using namespace aurivel::momentum;
using namespace aurivel::toolkit;

namespace {

using namespace aurivel::colours;
// Green for the photon chart's frequency labels, set after makeChart has given them dark olive
// green.
const QColor PhotonBottomLabels(0x16, 0x8C, 0x28);
// The classic curves: a palette colour clearly apart from crimson and violet.
const QColor ClassicCurve(0x1E, 0x6F, 0xC8);

// The left axis's depth position: never set on this screen, so 0. The first
// point of every marker takes its height from it.
constexpr double LeftAxisZPosition = 0.0;

// The screen as designed, its toolbar's height and its left panel's width.
constexpr QSize DesignedSize(1256, 733);
constexpr int ToolBarHeight = 48;
// The chart area starts at this x, and the explanation panel 20 pixels further right.
constexpr int Panel11Width = 340;

const char* const ExplanationDocument = "/wp-content/uploads/2026/12/SRRelativisticMomentumAndEnergy.pdf";

// A typed speed: at most six decimals.
constexpr int TypedSpeedDecimals = 6;
// One unit in the sixth decimal; it goes with TypedSpeedDecimals and the rule's step text
// "0.000001" in takeSpeed.
constexpr double TypedSpeedStep = 1e-6;

// Takes the view's size explicitly, so the text need not end in a zero byte.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A graph's title and left axis as its catalogue row gives them.
void ShowGraphSettings(Chart* chart, const GraphSettings& graph)
{
    // Titles pass through Tr. The left axis always starts at 0, while its maximum and label
    // pattern come per object and per graph kind from the catalogue row.
    chart->setTitle(Tr(qs(graph.title)));
    chart->leftAxis()->setTitle(Tr(qs(graph.leftAxisTitle)));
    chart->leftAxis()->setMinimum(0);
    chart->leftAxis()->setMaximum(graph.leftMaximum);
    chart->leftAxis()->setLabelPattern(qs(graph.leftPattern));
}

// Font sizes of the design are in device-independent pixels.
QFont designFont(double pixels, bool bold = false, bool underline = false)
{
    // DesignFont gives the size and weight, and only the underline is added here.
    QFont font = aurivel::toolkit::DesignFont(pixels, bold);
    font.setUnderline(underline);
    return font;
}

// The screen's looks: the design font at 12 pixels in dark olive green;
// display fields at 11 pixels, disabled, on a light grey.
Look TextLook(bool bold = false, bool underline = false) { return {bold, DarkOliveGreen, underline, false, 12}; }
BoxLook FieldLook(bool bold = false, const QColor& colour = DarkOliveGreen)
{
    return {{bold, colour, false, false, 11}, false, QColor(0xFA, 0xFA, 0xFA)};
}

}  // namespace

// --------------------------------------------------------------- creation

TFrameRelativisticMomentum::TFrameRelativisticMomentum(QObject* owner)
    : SimulationFrame(owner, DesignedSize, "TFrameRelativisticMomentum")
{
    // Order matters: InitialiseMomentumFrame needs every widget buildDesign makes, and
    // FrameResized lays out the panels. placeExplanation returns early there, because
    // m_explanation exists only after buildTools, which then places it itself.
    buildDesign();
    InitialiseMomentumFrame();
    FrameResized();
    buildTools();
    describeControls();
    finishTexts();
}

// Must run after buildObjectGroup has filled ObjectRows, because the mass field names are built
// from the radio buttons' texts.
void TFrameRelativisticMomentum::describeControls()
{
    // What a screen reader says of each control, from what is read beside
    // it; the readouts name the selected object (describeReadouts).
    std::vector<AccessibleText> texts = {
        {"SpeedButton2", QStringLiteral("show or hide the energy unit conversion")},
        {"SpeedButton9", QStringLiteral("show or hide the mass unit conversion")},
        {"RadioButton8", QStringLiteral("graph of the relativistic momentum")},
        {"RadioButton9", QStringLiteral("graph of the relativistic kinetic energy")},
    };
    // For example, the electron row names its fields "rest mass of the electron in kg" and "rest
    // mass of the electron in MeV/c²".
    for (const ObjectRow& row : ObjectRows) {
        const QString object = objectWords(row.button->text());
        row.kg->setAccessibleName(QStringLiteral("rest mass of %1 in kg").arg(object));
        row.mev->setAccessibleName(QStringLiteral("rest mass of %1 in MeV/c²").arg(object));
    }
    // Looked up by the object names given in buildDesign, so a renamed control must be renamed
    // here too.
    for (const AccessibleText& text : texts)
        findChild<QWidget*>(QLatin1String(text.objectName))->setAccessibleName(text.name);
    describeReadouts();
}

QString TFrameRelativisticMomentum::objectWords(const QString& buttonText)
{
    // "Electron" → "the electron", "The Sun" → "the Sun".
    if (buttonText.startsWith(QLatin1String("The ")))
        return QStringLiteral("the ") + buttonText.mid(4);
    // "1 kg object" gives "the 1 kg object" (lowering a digit leaves it as it is), and "Alpha
    // particle" gives "the alpha particle".
    return QStringLiteral("the ") + buttonText.left(1).toLower() + buttonText.mid(1);
}

// Called after every selection, so the readout names follow the object whose values they show.
void TFrameRelativisticMomentum::describeReadouts()
{
    const QAbstractButton* checked = Deeltje->checkedButton();
    // With no button checked, the object words are "the " alone.
    const QString object = objectWords(checked ? checked->text() : QString());
    aurivel::toolkit::Describe(
        this, {
                  {"TrackBar3", QStringLiteral("speed of %1 as a fraction of c").arg(object)},
                  {"Edit4", QStringLiteral("selected speed of %1").arg(object)},
                  {"TrackBar1", QStringLiteral("frequency of the photon in THz")},
                  {"Edit16", QStringLiteral("frequency of %1").arg(object)},
                  {"Edit17", QStringLiteral("wavelength of %1").arg(object)},
                  {"Edit19", QStringLiteral("relativistic momentum of %1").arg(object)},
                  {"Edit18", QStringLiteral("classic momentum of %1").arg(object)},
                  {"Edit21", QStringLiteral("relativistic kinetic energy of %1 in joule").arg(object)},
                  {"Edit22", QStringLiteral("relativistic kinetic energy of %1 in MeV").arg(object)},
                  {"Edit20", QStringLiteral("classic kinetic energy of %1 in joule").arg(object)},
                  {"Edit23", QStringLiteral("classic kinetic energy of %1 in MeV").arg(object)},
              });
}

// Places every control at its designed coordinates; FrameResized later moves the panels and
// anchored boxes to the real size.
void TFrameRelativisticMomentum::buildDesign()
{
    setFont(designFont(12));
    setAutoFillBackground(true);

    // Back to front: tool bar, document button, left column, chart area.
    ToolBar4 = new QFrame(this);
    ToolBar4->setObjectName(QStringLiteral("ToolBar4"));
    ToolBar4->setFrameShape(QFrame::NoFrame);
    ToolBar4->setAutoFillBackground(true);
    {
        QPalette palette = ToolBar4->palette();
        palette.setColor(QPalette::Window, QColor(0xE8, 0xE8, 0xE8));
        ToolBar4->setPalette(palette);
    }
    const QString toggleHint = QStringLiteral("Toggle for show/hide used constants");
    // Every toggle is 150 wide and as tall as the tool bar.
    const auto toggleButton = [this](const char* name, const QString& text, const QString& hint) {
        QToolButton* button = MakeToolButton(ToolBar4, name, QRect(), nullptr, TextLook(true));
        button->setText(text);
        button->setToolTip(hint);
        button->setFixedSize(150, ToolBarHeight);
        return button;
    };
    SpeedButton2 = toggleButton("SpeedButton2", QStringLiteral("Energy Unit Conversion"), toggleHint);
    SpeedButton9 = toggleButton("SpeedButton9", QStringLiteral("Mass Unit Conversion"), toggleHint);
    auto* toolLayout = new QHBoxLayout(ToolBar4);
    toolLayout->setContentsMargins(0, 0, 0, 0);
    toolLayout->setSpacing(0);
    // The stretch comes first, so the two toggles sit at the right end. buildTools later inserts
    // the history buttons at index 0 and up, ahead of the stretch, at the left end.
    toolLayout->addStretch(1);
    toolLayout->addWidget(SpeedButton2);
    toolLayout->addWidget(SpeedButton9);
    // Bottom edge at the designed size; FrameResized repeats this on each resize.
    ToolBar4->setGeometry(0, height() - ToolBarHeight, width(), ToolBarHeight);

    SpeedButton1 = makeDocumentButton(QPoint(1203, -45));

    Panel11 = new QFrame(this);
    Panel11->setObjectName(QStringLiteral("Panel11"));
    Panel11->setFrameShape(QFrame::StyledPanel);
    // 685 is the designed height 733 less the 48-pixel tool bar. The chart area below is 1256 −
    // 340 = 916 wide.
    Panel11->setGeometry(0, 0, Panel11Width, 685);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::NoFrame);
    Panel1->setGeometry(Panel11Width, 0, 916, 685);

    // Left column.
    buildObjectGroup(Panel11);

    // The title is replaced by InitialiseMomentumFrame and then by each selection's speed caption.
    GroupBox1 = MakeGroupBox(Panel11, "GroupBox1", QStringLiteral("Speed of the Proton"), QRect{8, 256, 313, 60},
                             TextLook(true, true));
    Edit4 = MakeValueBox(GroupBox1, "Edit4", QRect{8, 26, 63, 17}, FieldLook(false, Crimson));
    // Runs from 0 to 1 and starts at 0.95. Speeds are read at two decimals in TrackBar3Tracking,
    // and setSpeed treats whole hundredths as slider steps.
    TrackBar3 = MakeSlider(GroupBox1, "TrackBar3", QRect{79, 26, 220, 19}, 0.0, 1.0, 0.01, 0.95);

    GroupBox5 = MakeGroupBox(Panel11, "GroupBox5", QStringLiteral("Frequency and Wavelength of the Photon"),
                             QRect{8, 330, 313, 111}, TextLook(true, true));
    MakeCaption(GroupBox5, "Label4", QStringLiteral("Frequency :"), QRect{8, 25, 84, 17}, TextLook(true));
    // The frequency and wavelength fields sit in the photon group but also show the de Broglie
    // values of a massive object.
    QuantityFields[ReadoutFrequency] = MakeValueBox(GroupBox5, "Edit16", QRect{100, 25, 120, 17}, FieldLook(true));
    // Starts at 1 here; InitialiseMomentumFrame and the photon selection move it to
    // PhotonStartFrequency.
    TrackBar1 = MakeSlider(GroupBox5, "TrackBar1", QRect{100, 50, 195, 19}, 1.0, 3000.0, 1.0, 1.0);
    MakeCaption(GroupBox5, "Label5", QStringLiteral("Wavelength :"), QRect{8, 80, 84, 17}, TextLook(true));
    QuantityFields[ReadoutWavelength] = MakeValueBox(GroupBox5, "Edit17", QRect{100, 80, 120, 17}, FieldLook(true));

    MakeCaption(Panel11, "Label15", QStringLiteral("Relativistic momentum :"), QRect{8, 462, 145, 17}, TextLook(true));
    MakeCaption(Panel11, "Label16", QStringLiteral("Classic momentum :"), QRect{8, 482, 121, 17}, TextLook(true));
    MakeCaption(Panel11, "Label8", QStringLiteral("Relativistic kinetic energy :"), QRect{8, 512, 155, 17},
                TextLook(true));
    MakeCaption(Panel11, "Label7", QStringLiteral("Classic kinetic energy :"), QRect{8, 555, 155, 17}, TextLook(true));
    // Each field is stored at its ReadoutField slot, because WriteQuantityReadouts and the readout
    // loops write the texts by index in that enum's order.
    QuantityFields[ReadoutRelativisticMomentum] =
        MakeValueBox(Panel11, "Edit19", QRect{171, 462, 120, 17}, FieldLook());
    QuantityFields[ReadoutClassicMomentum] = MakeValueBox(Panel11, "Edit18", QRect{171, 482, 120, 17}, FieldLook());
    QuantityFields[ReadoutRelativisticEnergy] = MakeValueBox(Panel11, "Edit21", QRect{171, 512, 120, 17}, FieldLook());
    QuantityFields[ReadoutRelativisticEnergyMeV] =
        MakeValueBox(Panel11, "Edit22", QRect{171, 530, 120, 17}, FieldLook());
    QuantityFields[ReadoutClassicEnergy] = MakeValueBox(Panel11, "Edit20", QRect{171, 555, 120, 17}, FieldLook());
    QuantityFields[ReadoutClassicEnergyMeV] = MakeValueBox(Panel11, "Edit23", QRect{171, 573, 120, 17}, FieldLook());

    // Both conversion boxes start hidden (InitialiseMomentumFrame) and are shown or hidden with
    // the tool bar toggles.
    GroupBox4 = MakeGroupBox(Panel11, "GroupBox4", QStringLiteral("Energy Unit Conversion"), QRect{8, 616, 155, 60},
                             TextLook(true, true));
    const Qt::Alignment centred = Qt::AlignCenter;
    MakeCaption(GroupBox4, "Label3", QStringLiteral("1 Joule ="), QRect{8, 20, 140, 17}, TextLook(), centred);
    MakeCaption(GroupBox4, "Label2", QStringLiteral("1 eV = "), QRect{8, 40, 140, 17}, TextLook(), centred);
    GroupBox2 = MakeGroupBox(Panel11, "GroupBox2", QStringLiteral("Mass Unit Conversion"), QRect{177, 616, 155, 60},
                             TextLook(true, true));
    MakeCaption(GroupBox2, "Label9", QStringLiteral("1 kg = "), QRect{8, 20, 140, 17}, TextLook(), centred);
    MakeCaption(GroupBox2, "Label10", QStringLiteral("1 eV/c^2 ="), QRect{8, 40, 140, 17}, TextLook(), centred);

    // Chart area.
    buildCharts(Panel1);

    // Events.
    connect(TrackBar3, &TrackBar::tracking, this, [this](QObject* sender) { TrackBar3Tracking(sender); });
    // buildTools connects the history recording to these same signals later, and Qt runs the slots
    // in connection order, so the handlers here update the screen before the state is recorded.
    connect(TrackBar1, &TrackBar::tracking, this, [this](QObject* sender) { TrackBar1Tracking(sender); });
    for (const ObjectRow& row : ObjectRows) {
        QRadioButton* b = row.button;
        auto h = row.select;
        // Each object button calls its own member handler through the pointer stored in its row.
        // The handlers hang on clicked, so setChecked from code (writeSettings) runs none of them.
        connect(b, &QAbstractButton::clicked, this, [this, b, h] { (this->*h)(b); });
    }
    // Switching graphs emits toggled on both buttons, one unchecked and one checked, so the
    // checked object is drawn twice on each switch.
    connect(RadioButton8, &QAbstractButton::toggled, this, [this] { RadioButton8Change(RadioButton8); });
    connect(RadioButton9, &QAbstractButton::toggled, this, [this] { RadioButton9Change(RadioButton9); });
    connect(SpeedButton2, &QAbstractButton::clicked, this, [this] { SpeedButton2Click(SpeedButton2); });
    connect(SpeedButton9, &QAbstractButton::clicked, this, [this] { SpeedButton9Click(SpeedButton9); });
    connect(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
}

// The rows below are in the order of ObjectRows, photon first. Positions such as Electron and
// Photon used elsewhere pick rows by that order.
void TFrameRelativisticMomentum::buildObjectGroup(QWidget* parent)
{
    GroupBox3 = MakeGroupBox(parent, "GroupBox3", QStringLiteral("Select object for graph"), QRect{8, 15, 313, 226},
                             TextLook(true, true));
    MakeCaption(GroupBox3, "Label1", QStringLiteral("Mass in kg"), QRect{107, 24, 90, 17}, TextLook(false, true),
                Qt::AlignCenter);
    MakeCaption(GroupBox3, "Label6", QStringLiteral("Mass in MeV/c^2"), QRect{205, 24, 90, 17}, TextLook(false, true),
                Qt::AlignCenter);

    // Exclusive, so exactly one object stays checked once the electron is set below.
    Deeltje = new QButtonGroup(GroupBox3);
    Deeltje->setObjectName(QStringLiteral("Deeltje"));
    Deeltje->setExclusive(true);

    using Self = TFrameRelativisticMomentum;
    struct Row {
        int y;
        const char* button;
        const char* text;
        int width;
        const char* kg;
        const char* mev;
        void (Self::*select)(QObject*);
    };
    const Row rows[] = {
        {45, "RadioButton7", "Photon", 100, "Edit12", "Edit11", &Self::RadioButton7Click},
        {70, "RadioButton2", "Electron", 100, "Edit2", "Edit1", &Self::RadioButton2Click},
        {95, "RadioButton3", "Proton", 100, "Edit5", "Edit3", &Self::RadioButton3Click},
        {120, "RadioButton4", "Neutron", 100, "Edit7", "Edit6", &Self::RadioButton4Click},
        {145, "RadioButton5", "Alpha particle", 100, "Edit9", "Edit8", &Self::RadioButton5Click},
        {170, "RadioButton6", "1 kg object", 94, "Edit15", "Edit14", &Self::RadioButton6Click},
        {195, "RadioButton1", "The Sun", 100, "Edit13", "Edit10", &Self::RadioButton1Click},
    };
    // Guarantees the table and ObjectRows have the same number of entries, so the loop reads no
    // row past the end.
    static_assert(std::size(rows) == std::tuple_size_v<decltype(ObjectRows)>);
    for (std::size_t i = 0; i < ObjectRows.size(); ++i) {
        const Row& row = rows[i];
        ObjectRow& object = ObjectRows[i];
        object.button = MakeRadioButton(GroupBox3, row.button, QRect{8, row.y, row.width, 19},
                                        QString::fromUtf8(row.text), TextLook());
        Deeltje->addButton(object.button);
        object.select = row.select;
        object.kg = MakeValueBox(GroupBox3, row.kg, QRect{110, row.y, 90, 17}, FieldLook());
        object.mev = MakeValueBox(GroupBox3, row.mev, QRect{205, row.y, 90, 17}, FieldLook());
    }
    // Checked without a click, so no handler runs here; InitialiseMomentumFrame calls
    // RadioButton2Click to draw the electron.
    ObjectRows[Electron].button->setChecked(true);
}

// Gives every chart the same fonts, colours and 0 to 1 bottom axis. The left axis settings here
// last only until ShowGraphSettings replaces them on the first draw.
Chart* TFrameRelativisticMomentum::makeChart(QWidget* parent, const char* name, const QString& title,
                                             const QString& bottomTitle, double bottomIncrement)
{
    auto* chart = new Chart(parent);
    chart->setObjectName(QString::fromLatin1(name));
    chart->setTitle(title);
    chart->setTitleFont(designFont(14));
    chart->setTitleColor(Crimson);

    auto* bottom = chart->bottomAxis();
    bottom->setMinimum(0.0);
    bottom->setMaximum(1.0);
    bottom->setIncrement(bottomIncrement);
    bottom->setLabelPattern(QStringLiteral("#0.00"));
    bottom->setTitle(bottomTitle);
    bottom->setTitleColor(Crimson);
    bottom->setTitleFont(designFont(12));
    bottom->setLabelFont(designFont(11));
    bottom->setLabelColor(DarkOliveGreen);

    auto* left = chart->leftAxis();
    left->setMinimum(0.0);
    left->setMaximum(960.0);
    left->setLabelPattern(QStringLiteral("00e-0"));
    left->setTitle(QStringLiteral("Momentum in kg*m/s   * 1e21"));
    left->setTitleColor(Crimson);
    left->setTitleFont(designFont(12));
    left->setLabelFont(designFont(12.9277105331421));
    left->setLabelColor(DarkOliveGreen);
    return chart;
}

// Chart1 is the photon's chart, and the six massive charts follow in Charts[1] to Charts[6], so
// Objects[i] belongs with Charts[i + 1].
void TFrameRelativisticMomentum::buildCharts(QWidget* parent)
{
    const QString zw = QStringLiteral("\u200B\u200B");
    Chart1 = makeChart(parent, "Chart1", QStringLiteral("Photon: relativistic momentum"),
                       QStringLiteral("Frequency photon in THz"), 500);
    Chart1->bottomAxis()->setLabelFont(designFont(10.5421686172485));
    Chart1->bottomAxis()->setLabelColor(PhotonBottomLabels);
    SeriesFoton = Chart1->addSeries(QStringLiteral("SeriesFoton"), QStringLiteral("Photon"), Crimson);
    SeriesGekozenWaardeFrequentieFoton = Chart1->addSeries(QStringLiteral("SeriesGekozenWaardeFrequentieFoton"),
                                                           QStringLiteral("Selected frequency"), DarkViolet, true, true);
    SeriesGekozenWaardeFrequentieFoton->setValueFormat(QStringLiteral("#.###E-0"));
    Charts[0] = Chart1;

    struct Design {
        const char* chart;
        const char* title;
        const char* bottomTitle;  // after "Speed " and the two zero-width spaces
        const char* relativistic;
        const char* classic;
        const char* marker;
        const char* legendName;
        MomentumObject object;
        QRadioButton* button;
    };
    // The order, electron through the Sun, fixes the Objects indices used by the RadioButton…Click
    // handlers: electron 0 up to Sun 5.
    const Design designs[] = {
        {"Chart2", "Electron: relativistic and classic momentum ", "of the electron", "SeriesElektron",
         "SeriesClassicElectron", "SeriesGekozenWaardeSnelheidElektron", "Electron", MomentumObject::Electron,
         ObjectRows[Electron].button},
        {"Chart3", "Proton: relativistic and classic momentum", "of the proton", "SeriesProton", "SeriesClassicProton",
         "SeriesGekozenWaardeSnelheidProton", "Proton", MomentumObject::Proton, ObjectRows[Proton].button},
        {"Chart4", "Neutron: relativistic and classic momentum", "of the neutron", "SeriesNeutron",
         "SeriesClassicNeutron", "SeriesGekozenWaardeSnelheidNeutron", "Neutron", MomentumObject::Neutron,
         ObjectRows[Neutron].button},
        {"Chart5", "Alpha particle: relativistic and classic momentum", "of the alpha particle", "SeriesAlpha",
         "SeriesClassicAlpha", "SeriesGekozenWaardeSnelheidAlpha", "Alpha particle", MomentumObject::AlphaParticle,
         ObjectRows[AlphaParticle].button},
        {"Chart6", "1 kg object: relativistic and classic momentum", "of 1 kg object", "SeriesKogel1Kg",
         "SeriesClassicKogel1kg", "SeriesGekozenWaardeSnelheidKogel1Kg", "1 kg object", MomentumObject::OneKilogram,
         ObjectRows[OneKilogram].button},
        {"Chart7", "The Sun: relativistic and classic momentum", "of the Sun", "SeriesZon", "SeriesClassicSun",
         "SeriesGekozenWaardeSnelheidZon", "Sun", MomentumObject::Sun, ObjectRows[Sun].button},
    };
    int index = 0;
    for (const Design& d : designs) {
        const QString bottomTitle = QStringLiteral("Speed ") + zw + QString::fromLatin1(d.bottomTitle) +
                                    QStringLiteral(" as a fraction of the speed of light (c)");
        // The massive charts step 0.05 along the speed axis. Chart1's step of 500 is changed to
        // 300 by InitialiseMomentumFrame.
        Chart* chart = makeChart(parent, d.chart, QString::fromLatin1(d.title), bottomTitle, 0.05);
        ObjectView& view = Objects[index];
        // The catalogue row supplies the mass, the captions, both graph settings and the display
        // factors used in drawing.
        view.row = &MassiveObjectRow(d.object);
        view.button = d.button;
        view.chart = chart;
        const QString name = QString::fromLatin1(d.legendName);
        view.relativistic =
            chart->addSeries(QString::fromLatin1(d.relativistic), QStringLiteral("Relativistic ") + name, Crimson);
        view.classic = chart->addSeries(QString::fromLatin1(d.classic), QStringLiteral("Classic ") + name, ClassicCurve);
        view.marker = chart->addSeries(QString::fromLatin1(d.marker), QStringLiteral("Selected speed"), DarkViolet, true, true);
        view.marker->setValueFormat(QStringLiteral("#.###E-0"));
        // Only the selected object's chart is ever shown; SelectMassiveObject and
        // RadioButton7Click switch visibility.
        chart->setVisible(false);
        // The pre-increment stores the first design in Charts[1] while its view is Objects[0].
        Charts[++index] = chart;
    }

    GroupBox6 = MakeGroupBox(parent, "GroupBox6", QStringLiteral("Graph selection"), QRect{736, 8, 169, 70},
                             TextLook(true, true));
    // No background of its own: the curves under the box stay visible.
    Graph = new QButtonGroup(GroupBox6);
    Graph->setObjectName(QStringLiteral("Graph"));
    Graph->setExclusive(true);
    RadioButton8 = MakeRadioButton(GroupBox6, "RadioButton8", QRect{8, 19, 149, 19},
                                   QStringLiteral("Relativistic momentum"), TextLook());
    RadioButton9 = MakeRadioButton(GroupBox6, "RadioButton9", QRect{8, 40, 157, 19},
                                   QStringLiteral("Relativistic kinetic energy"), TextLook());
    Graph->addButton(RadioButton8);
    Graph->addButton(RadioButton9);
    RadioButton8->setChecked(true);
    // Kept above the charts, which FrameResized stretches over the whole chart area.
    GroupBox6->raise();
}

// ----------------------------------------------------------------- layout

void TFrameRelativisticMomentum::FrameResized()
{
    // Returns until buildDesign has created the tool bar and panels.
    if (!ToolBar4)
        return;
    // The tool bar is aligned to the bottom edge, full width.
    ToolBar4->setGeometry(0, height() - ToolBarHeight, width(), ToolBarHeight);

    // Column and chart area fill the height above the tool bar and start at the top. At the
    // designed size the tool bar's y is 685, so both panels are 685 high at y 0, and the chart
    // area is 1256 − 340 = 916 wide.
    Panel11->move(0, Panel11->y());
    Panel11->resize(Panel11->width(), height() - ToolBar4->height());
    Panel11->move(Panel11->x(), ToolBar4->y() - Panel11->height());
    Panel1->move(Panel11->width(), Panel1->y());
    Panel1->resize(width() - Panel11->width(), Panel1->height());
    Panel1->resize(Panel1->width(), Panel11->height());
    Panel1->move(Panel1->x(), ToolBar4->y() - Panel1->height());

    // Anchored controls: the conversion boxes keep 8 to the column's bottom,
    // the graph selection 3 to the chart area's right edge (the document
    // button is kept to the right edge by the base class).
    GroupBox4->move(GroupBox4->x(), Panel11->height() - 8 - GroupBox4->height());
    GroupBox2->move(GroupBox2->x(), Panel11->height() - 8 - GroupBox2->height());
    placeExplanation();
    // Hidden charts are sized too, so a chart is already laid out when a selection shows it.
    for (Chart* chart : Charts)
        chart->setGeometry(0, 0, Panel1->width(), Panel1->height());
    GroupBox6->move(Panel1->width() - 3 - GroupBox6->width(), GroupBox6->y());
}

// ---------------------------------------------------------------- start-up

// A caption by its design name: the captions are only read and rewritten
// now and then, so the screen keeps no pointer to them.
QLabel* TFrameRelativisticMomentum::labelNamed(const char* name) const
{
    return findChild<QLabel*>(QLatin1String(name));
}

// Every readout and mass field is written through WriteReadout.
void TFrameRelativisticMomentum::setText(QLineEdit* edit, const std::string& text)
{
    aurivel::toolkit::WriteReadout(edit, QString::fromStdString(text));
}

// Writes the screen's starting texts and states, then selects the electron through its own
// handler.
void TFrameRelativisticMomentum::InitialiseMomentumFrame()
{
    // 1. The constants are fixed in the catalogue.
    // 2. Speed.
    GroupBox1->setTitle(Tr(QStringLiteral("Speed of the Electron")));
    // The same starting speed that SelectMassiveObject sets on every selection.
    SelectedSpeed = 0.95;
    setText(Edit4, SpeedText(0.95));
    TrackBar3->setEnabled(true);

    // 3, 4. Conversion boxes.
    labelNamed("Label9")->setText(qs(KilogramConversionText()));
    labelNamed("Label10")->setText(qs(ElectronvoltMassConversionText()));
    GroupBox2->setVisible(false);
    labelNamed("Label3")->setText(qs(JouleConversionText()));
    labelNamed("Label2")->setText(qs(ElectronvoltConversionText()));
    GroupBox4->setVisible(false);

    // 5. Photon defaults.
    WriteReadout(QuantityFields[ReadoutFrequency], QStringLiteral("2500 THz"));
    SelectedFrequency = PhotonStartFrequency;
    TrackBar1->setValue(PhotonStartFrequency);
    TrackBar1->setEnabled(true);
    PhotonWavelength = PhotonWavelengthNm(SelectedFrequency);
    setText(QuantityFields[ReadoutWavelength], PhotonWavelengthText(PhotonWavelength, "  "));

    // 6, 7. Mass table.
    labelNamed("Label6")->setText(QStringLiteral("Mass in MeV/c\u00B2"));
    // The photon's rest mass shows as zero in both units; it has no entry in the mass list below.
    setText(ObjectRows[Photon].kg, FormatExponent(0, 5, 2));
    setText(ObjectRows[Photon].mev, FormatExponent(0, 5, 2));
    const std::array<std::pair<std::size_t, double>, 6> masses = {{
        {Electron, ElectronMass},
        {Proton, ProtonMass},
        {Neutron, NeutronMass},
        {AlphaParticle, AlphaParticleMass},
        {Sun, SunMass},
        {OneKilogram, OneKilogramMass},
    }};
    for (const auto& [object, mass] : masses) {
        setText(ObjectRows[object].kg, MassKilogramText(mass));
        setText(ObjectRows[object].mev, MassMeVText(mass));
    }

    // 8. Photon chart's frequency axis.
    Chart1->bottomAxis()->setLabelPattern(QStringLiteral("0"));
    Chart1->bottomAxis()->setMinimum(0);
    Chart1->bottomAxis()->setMaximum(3000);
    Chart1->bottomAxis()->setIncrement(300);

    // 9. The electron, as designed.
    RadioButton2Click(this);

    // 10. No cursor service to take over on this platform.
}

// -------------------------------------------------------- object selection

void TFrameRelativisticMomentum::RadioButton1Click(QObject*) { SelectMassiveObject(Objects[5]); }
// Together with RadioButton1Click above: each index is the object's place in buildCharts' design
// order, so RadioButton1, the Sun, takes the last view.
void TFrameRelativisticMomentum::RadioButton2Click(QObject*) { SelectMassiveObject(Objects[0]); }
void TFrameRelativisticMomentum::RadioButton3Click(QObject*) { SelectMassiveObject(Objects[1]); }
void TFrameRelativisticMomentum::RadioButton4Click(QObject*) { SelectMassiveObject(Objects[2]); }
void TFrameRelativisticMomentum::RadioButton5Click(QObject*) { SelectMassiveObject(Objects[3]); }
void TFrameRelativisticMomentum::RadioButton6Click(QObject*) { SelectMassiveObject(Objects[4]); }

// Each selection starts again at speed 0.95, whatever speed was shown before.
void TFrameRelativisticMomentum::SelectMassiveObject(ObjectView& view)
{
    const MassiveObject& row = *view.row;
    GroupBox1->setTitle(Tr(qs(row.speedCaption)));

    SelectedSpeed = 0.95;
    setText(Edit4, SpeedText(0.95));
    TrackBar3->setValue(0.95);
    TrackBar3->setEnabled(true);

    GroupBox5->setTitle(Tr(qs(row.deBroglieCaption)));
    // A massive object's frequency follows from its speed, so the photon's frequency slider is
    // turned off until RadioButton7Click turns it on again.
    TrackBar1->setEnabled(false);

    // Chart1 is hidden as well, so ApplySpeed's search for a visible chart finds this view and no
    // other.
    for (Chart* chart : Charts)
        chart->setVisible(chart == view.chart);

    // The graph buttons are exclusive, so only one of the two draws runs.
    if (RadioButton8->isChecked())
        DrawMassiveGraph(view, CurveKind::Momentum);
    if (RadioButton9->isChecked())
        DrawMassiveGraph(view, CurveKind::KineticEnergy);
    describeReadouts();
}

// Draws both curves over the shared speed samples, then a two-point marker from the axis up to the
// curve at SelectedSpeed, then writes the readouts. The factor scales each value to the left
// axis's units.
void TFrameRelativisticMomentum::DrawMassiveGraph(ObjectView& view, CurveKind kind)
{
    const MassiveObject& row = *view.row;
    const bool momentum = kind == CurveKind::Momentum;
    const GraphSettings& graph = momentum ? row.momentumGraph : row.energyGraph;
    const double factor = momentum ? row.MomentumDisplayScale : row.EnergyDisplayFactor;
    Chart* chart = view.chart;

    ShowGraphSettings(chart, graph);
    chart->bottomAxis()->setLabelPattern(QStringLiteral("0.00"));

    const std::vector<double>& samples = CurveSamples();
    std::vector<double> relativistic, classic;
    ComputeCurves(row.mass, kind, factor, relativistic, classic);
    // The chart takes QVector, so the samples and values are copied over.
    const QVector<double> xs(samples.begin(), samples.end());
    view.relativistic->setPoints(xs, QVector<double>(relativistic.begin(), relativistic.end()));
    view.classic->setPoints(xs, QVector<double>(classic.begin(), classic.end()));

    view.marker->clear();
    view.marker->addPoint(SelectedSpeed, LeftAxisZPosition);
    // Uses ComputeRelativisticQuantities, not the slider version, so at speed 0 the frequency
    // readout follows that function's NaN case and not the rest-energy frequency.
    Quantities = ComputeRelativisticQuantities(row.mass, SelectedSpeed);
    view.marker->addPoint(SelectedSpeed, MarkerValue(Quantities, kind, factor));

    WriteQuantityReadouts(Quantities);
}

// Writes all ReadoutCount fields, the de Broglie wavelength and frequency included.
void TFrameRelativisticMomentum::WriteQuantityReadouts(const RelativisticQuantities& q)
{
    const ReadoutTexts texts = QuantityReadoutTexts(q);
    for (int i = 0; i < ReadoutCount; ++i)
        setText(QuantityFields[i], texts[i]);
}

// ----------------------------------------------------------- speed slider

void TFrameRelativisticMomentum::TrackBar3Tracking(QObject*)
{
    // The slider's value is rounded to two decimals before use, so a raw value such as
    // 0.9500000001 is taken and shown as 0.95.
    const double beta = RoundToDecimals(TrackBar3->value(), 2);
    ApplySpeed(beta, SpeedText(beta));
}

// The selected speed, from the slider or typed, and everything shown at it.
void TFrameRelativisticMomentum::ApplySpeed(double beta, const std::string& shownSpeed)
{
    SelectedSpeed = beta;
    setText(Edit4, shownSpeed);

    bool shown = false;
    for (ObjectView& view : Objects) {
        if (view.chart->isHidden())
            continue;
        shown = true;
        const MassiveObject& row = *view.row;
        view.marker->clear();
        view.marker->addPoint(beta, LeftAxisZPosition);
        // The slider version gives, at speed 0, the rest-energy frequency m*c²/h instead of NaN.
        Quantities = ComputeSliderQuantities(row.mass, beta);
        const ReadoutTexts texts = QuantityReadoutTexts(Quantities);
        for (int i = 0; i < QuantityReadouts; ++i)
            setText(QuantityFields[i], texts[i]);
        if (RadioButton8->isChecked())
            view.marker->addPoint(beta, Quantities.RelativisticMomentum * row.MomentumDisplayScale);
        else
            view.marker->addPoint(beta, Quantities.RelativisticKineticEnergy * row.EnergyDisplayFactor);
    }
    // With the photon chosen no massive chart is visible, so only the speed field changes and the
    // photon readouts stay.
    if (!shown)
        return;

    // Only one massive chart can be visible, so Quantities holds that object's values here.
    const ReadoutTexts texts = QuantityReadoutTexts(Quantities);
    setText(QuantityFields[ReadoutWavelength], texts[ReadoutWavelength]);
    setText(QuantityFields[ReadoutFrequency], texts[ReadoutFrequency]);
}

// ------------------------------------------------------------------ photon

void TFrameRelativisticMomentum::WritePhotonReadouts(double f)
{
    // The six texts come in field order, Edit19, Edit18, Edit21, Edit22, Edit20, Edit23, which are
    // QuantityFields[0] to [5].
    const std::array<std::string, 6> texts = PhotonReadoutTexts(f);
    PhotonEnergy = momentum::PhotonEnergy(f);
    for (int i = 0; i < QuantityReadouts; ++i)
        setText(QuantityFields[i], texts[i]);
}

// A photon moves only at c, so the speed is fixed at 1 and its slider turned off. takeSpeed then
// refuses typed speeds, and the frequency slider is turned on again.
void TFrameRelativisticMomentum::RadioButton7Click(QObject*)
{
    GroupBox1->setTitle(Tr(QStringLiteral("Speed of the Photon")));
    SelectedSpeed = 1.0;
    setText(Edit4, SpeedText(1.0));
    TrackBar3->setValue(1.0);
    TrackBar3->setEnabled(false);
    GroupBox5->setTitle(Tr(QStringLiteral("Frequency and wavelength of the Photon")));
    setText(QuantityFields[ReadoutFrequency], PhotonStartFrequencyText());
    SelectedFrequency = PhotonStartFrequency;
    TrackBar1->setValue(PhotonStartFrequency);
    TrackBar1->setEnabled(true);
    PhotonWavelength = PhotonWavelengthNm(SelectedFrequency);
    setText(QuantityFields[ReadoutWavelength], PhotonWavelengthText(PhotonWavelength, "     "));

    Chart1->setVisible(true);
    // Hiding every massive chart makes ApplySpeed return without touching the photon readouts.
    for (std::size_t i = 1; i < Charts.size(); ++i)
        Charts[i]->setVisible(false);

    const double f = SelectedFrequency;
    if (RadioButton8->isChecked()) {
        ShowGraphSettings(Chart1, PhotonMomentumGraph);
        FillPhotonCurve(PhotonMomentumCurve);
        PlacePhotonMarker(f, false);
    }
    if (RadioButton9->isChecked()) {
        ShowGraphSettings(Chart1, PhotonEnergyGraph);
        FillPhotonCurve(PhotonEnergyCurve);
        PlacePhotonMarker(f, true);
    }
    describeReadouts();
}

// The curve function is sampled at the photon frequencies, 5 THz apart from 5 THz up.
void TFrameRelativisticMomentum::FillPhotonCurve(double (*curve)(double))
{
    const std::vector<double> fs = PhotonCurveFrequencies();
    const QVector<double> xs(fs.begin(), fs.end());
    QVector<double> ys;
    ys.reserve(xs.size());
    for (double x : xs)
        ys.append(curve(x));
    SeriesFoton->setPoints(xs, ys);
}

// The "Selected frequency" marker from the axis up to the curve, then the
// readouts at that frequency.
void TFrameRelativisticMomentum::PlacePhotonMarker(double f, bool energy)
{
    SeriesGekozenWaardeFrequentieFoton->clear();
    SeriesGekozenWaardeFrequentieFoton->addPoint(f, LeftAxisZPosition);
    if (energy) {
        // Stored here and again in WritePhotonReadouts, which runs right after.
        PhotonEnergy = momentum::PhotonEnergy(f);
        SeriesGekozenWaardeFrequentieFoton->addPoint(f, PhotonEnergyMarker(f));
    } else {
        SeriesGekozenWaardeFrequentieFoton->addPoint(f, PhotonMomentumCurve(f));
    }
    WritePhotonReadouts(f);
}

// The frequency is used unrounded. Only the marker of the checked graph moves; the photon curve
// stays as drawn.
void TFrameRelativisticMomentum::TrackBar1Tracking(QObject*)
{
    const double f = TrackBar1->value();
    setText(QuantityFields[ReadoutFrequency], PhotonSliderFrequencyText(f));
    SelectedFrequency = f;
    PhotonWavelength = PhotonWavelengthNm(f);
    setText(QuantityFields[ReadoutWavelength], PhotonWavelengthText(PhotonWavelength, "     "));
    if (RadioButton8->isChecked())
        PlacePhotonMarker(f, false);
    if (RadioButton9->isChecked())
        PlacePhotonMarker(f, true);
}

// --------------------------------------------------------- graph selection

void TFrameRelativisticMomentum::RunCheckedObjectSelection()
{
    for (const ObjectRow& row : ObjectRows)
        if (row.button->isChecked())
            (this->*row.select)(this);
}

void TFrameRelativisticMomentum::RadioButton8Change(QObject*) { RunCheckedObjectSelection(); }
void TFrameRelativisticMomentum::RadioButton9Change(QObject*) { RunCheckedObjectSelection(); }

// ------------------------------------------------------------------ buttons

void TFrameRelativisticMomentum::SpeedButton2Click(QObject*) { GroupBox4->setVisible(GroupBox4->isHidden()); }
void TFrameRelativisticMomentum::SpeedButton9Click(QObject*) { GroupBox2->setVisible(GroupBox2->isHidden()); }

void TFrameRelativisticMomentum::SpeedButton1Click(QObject*) { m_explanation->openDocument(); }

void TFrameRelativisticMomentum::ShowExplanation() { m_explanation->toggle(); }

// A typed speed is taken as typed, between the slider's steps too (0.999);
// the slider's thumb goes to the nearest step.
QString TFrameRelativisticMomentum::takeSpeed(const QString& text)
{
    aurivel::toolkit::TypedRule rule;
    rule.name = QStringLiteral("β");
    rule.low = 0.0;
    rule.high = 1.0;
    rule.lowText = QStringLiteral("0");
    rule.highText = QStringLiteral("1");
    rule.highIncluded = false;
    rule.step = TypedSpeedStep;
    rule.stepText = QStringLiteral("0.000001");
    QString reason;
    const std::optional<double> value = aurivel::toolkit::ReadTypedValue(text, rule, reason);
    if (!value)
        return reason;
    if (!TrackBar3->isEnabled())
        return Tr(QStringLiteral("A photon always moves at c"));
    setSpeed(*value);
    m_history->record();
    return QString();
}

// 0.95 gives 95.0, within 1e-6 of 95, so it takes the slider path. 0.999 gives 99.9, 0.1 away from
// 100, so it takes the typed path.
void TFrameRelativisticMomentum::setSpeed(double beta)
{
    if (std::fabs(beta * 100.0 - std::nearbyint(beta * 100.0)) <= 1e-6) {
        // A slider step: as if the slider were moved there.
        TrackBar3->setValue(beta);
        // The handler is called directly only when the shown speed differs from the slider's
        // rounded value, so a speed that is already shown is not written twice.
        if (SelectedSpeed != RoundToDecimals(TrackBar3->value(), 2))
            TrackBar3Tracking(TrackBar3);
        return;
    }
    // The thumb goes to the nearest step without a signal, and the typed speed is shown with its
    // own decimals, at most six.
    TrackBar3->setDesign(TrackBar3->minimum(), TrackBar3->maximum(), TrackBar3->frequency(), beta);
    ApplySpeed(beta, TypedSpeedText(beta, TypedSpeedDecimals));
}

// ------------------------------------------------------------ teaching tools

void TFrameRelativisticMomentum::placeExplanation()
{
    // At the designed size the panel starts at 340 + 20 = 360, is 1256 − 360 − 20 = 876 wide and
    // 685 − 16 = 669 high. It is never narrower than 200 or given a negative height.
    if (!m_explanation)
        return;
    const int left = Panel11->width() + 20;
    m_explanation->setGeometry(left, 8, std::max(200, width() - left - 20), std::max(0, ToolBar4->y() - 16));
}

// Connected after buildDesign's handlers, so each history record sees the screen already updated
// by the same signal.
void TFrameRelativisticMomentum::buildTools()
{
    // Undo, redo and reset of the object, the graph, the speed and the frequency.
    makeHistory({TrackBar3, TrackBar1});
    const auto record = [this] { m_history->record(); };
    connect(TrackBar3, &TrackBar::tracking, this, record);
    connect(TrackBar1, &TrackBar::tracking, this, record);
    for (const ObjectRow& row : ObjectRows)
        connect(row.button, &QAbstractButton::clicked, this, record);
    connect(RadioButton8, &QAbstractButton::toggled, this, record);
    connect(RadioButton9, &QAbstractButton::toggled, this, record);

    // Relies on buildDesign having given the tool bar a QHBoxLayout. Inserting from index 0 keeps
    // the history buttons in their order at the left end.
    auto* toolLayout = static_cast<QHBoxLayout*>(ToolBar4->layout());
    int at = 0;
    for (QToolButton* button : makeHistoryButtons(ToolBar4, 0, 64)) {
        button->setFixedSize(64, ToolBarHeight);
        toolLayout->insertWidget(at++, button);
    }
    // Reset brings back the screen as it opened: the conversion boxes hidden too.
    connect(m_history->resetAction(), &QAction::triggered, this, [this] {
        GroupBox4->setVisible(false);
        GroupBox2->setVisible(false);
    });

    // The speed can be typed, beyond the slider's steps (0.999). The field
    // takes the focus and keys for that; it looks as designed.
    Edit4->setEnabled(true);
    {
        QPalette look = Edit4->palette();
        // An enabled field would take the normal base colour, so the disabled one is copied to
        // both active and inactive to keep the designed look.
        look.setColor(QPalette::Active, QPalette::Base, look.color(QPalette::Disabled, QPalette::Base));
        look.setColor(QPalette::Inactive, QPalette::Base, look.color(QPalette::Disabled, QPalette::Base));
        Edit4->setPalette(look);
    }
    // The field's text for editing drops the two characters " c": "0.999 c" gives "0.999".
    // takeSpeed's reply decides whether the entry is kept.
    new aurivel::toolkit::TypedEntry(
        Edit4, [this] { return QString::fromStdString(TypedSpeedText(SelectedSpeed, TypedSpeedDecimals)).chopped(2); },
        [this](const QString& t) { return takeSpeed(t); });
    setTabOrder(TrackBar3, Edit4);

    // The explanation inside the program, over the chart area.
    m_explanation = new aurivel::toolkit::ExplanationPanel(this);
    m_explanation->setTitle(Tr(QStringLiteral("Relativistic momentum and energy")));
    m_explanation->setExplanation(QStringLiteral("momentum"));
    m_explanation->setDocumentPath(QString::fromLatin1(ExplanationDocument));
    placeExplanation();

    makeExport([this] { return chartPicture(); }, QStringLiteral("Momentum chart"));
    for (Chart* chart : Charts)
        connect(chart, &Chart::contextMenuRequested, m_export, &aurivel::toolkit::ViewExport::showMenu);
}

// Which object (photon first, as the object rows), which graph (0 momentum,
// 1 kinetic energy), the speed and the frequency.
QList<double> TFrameRelativisticMomentum::settings() const
{
    double object = 0;
    for (std::size_t i = 0; i < ObjectRows.size(); ++i)
        if (ObjectRows[i].button->isChecked())
            object = double(i);
    return {object, RadioButton9->isChecked() ? 1.0 : 0.0, SelectedSpeed, TrackBar1->value()};
}

// The settings go through the controls' own handlers in the order a user
// gives them: object and graph (which set the speed and the frequency to
// their starts), then the slider the object leaves enabled.
void TFrameRelativisticMomentum::writeSettings(const QList<double>& s)
{
    // An index past the last row is clamped, so 9 selects the last row, index 6.
    const std::size_t object = std::min<std::size_t>(std::size_t(s.at(0)), ObjectRows.size() - 1);
    // The sliders first take their values without a word, as if the user had
    // left them there: a selection then moves them exactly as it did then.
    for (auto [slider, value] : {std::pair{TrackBar3, s.at(2)}, std::pair{TrackBar1, s.at(3)}})
        slider->setDesign(slider->minimum(), slider->maximum(), slider->frequency(), value);
    ObjectRows[object].button->setChecked(true);
    (s.at(1) == 1.0 ? RadioButton9 : RadioButton8)->setChecked(true);
    // Runs the checked object's handler once more, so the graph it draws matches the state just
    // set, even if a graph toggle has already drawn it.
    RunCheckedObjectSelection();
    // For the photon the frequency slider goes to the stored value through setValue. For a massive
    // object it only takes the value silently, because its frequency follows the speed set through
    // setSpeed.
    if (object == 0) {
        TrackBar1->setValue(s.at(3));
    } else {
        TrackBar1->setDesign(TrackBar1->minimum(), TrackBar1->maximum(), TrackBar1->frequency(), s.at(3));
        setSpeed(s.at(2));
    }
}

aurivel::toolkit::ViewPicture TFrameRelativisticMomentum::chartPicture() const
{
    // The last visible chart wins, and Chart1 is the fallback if none is visible.
    Chart* shown = Charts.front();
    for (Chart* chart : Charts)
        if (!chart->isHidden())
            shown = chart;
    return {shown->size(), [shown](QPaintDevice* device) { shown->paintChart(device); }};
}

// Rows of caption and value for export, with cells split by tabs.
QList<aurivel::toolkit::Readout> TFrameRelativisticMomentum::readouts() const
{
    const auto caption = [](const QLabel* label) {
        // "Frequency :" gives "Frequency".
        QString text = label->text().trimmed();
        if (text.endsWith(QLatin1Char(':')))
            text.chop(1);
        return text.trimmed();
    };
    const QString tab = QStringLiteral("\t");
    // A shown value "number unit" gives the number and the unit each a cell.
    const auto cells = [&tab](const QLineEdit* field) {
        // simplified collapses runs of spaces, so the five-space wavelength gap still splits once:
        // "500.00     nm" gives "500.00", a tab, "nm".
        const QString shown = field->text().simplified();
        const qsizetype gap = shown.indexOf(QLatin1Char(' '));
        return gap < 0 ? shown : shown.left(gap) + tab + shown.mid(gap + 1);
    };
    QList<aurivel::toolkit::Readout> rows;
    for (const ObjectRow& row : ObjectRows)
        if (row.button->isChecked())
            rows.append({QStringLiteral("Object"), row.button->text()});
    rows.append({QStringLiteral("Graph"), (RadioButton9->isChecked() ? RadioButton9 : RadioButton8)->text()});
    rows.append({GroupBox1->title(), cells(Edit4)});
    rows.append({caption(labelNamed("Label4")), cells(QuantityFields[ReadoutFrequency])});
    rows.append({caption(labelNamed("Label5")), cells(QuantityFields[ReadoutWavelength])});
    rows.append({caption(labelNamed("Label15")), cells(QuantityFields[ReadoutRelativisticMomentum])});
    rows.append({caption(labelNamed("Label16")), cells(QuantityFields[ReadoutClassicMomentum])});
    rows.append({caption(labelNamed("Label8")), cells(QuantityFields[ReadoutRelativisticEnergy]) + tab +
                                                    cells(QuantityFields[ReadoutRelativisticEnergyMeV])});
    rows.append({caption(labelNamed("Label7")),
                 cells(QuantityFields[ReadoutClassicEnergy]) + tab + cells(QuantityFields[ReadoutClassicEnergyMeV])});
    // A heading row for the mass table, followed by one row per object with its kg and MeV/c²
    // cells.
    rows.append({QStringLiteral("Object"), labelNamed("Label1")->text() + tab + labelNamed("Label6")->text()});
    for (const ObjectRow& row : ObjectRows)
        rows.append({row.button->text(), cells(row.kg) + tab + cells(row.mev)});
    return rows;
}
