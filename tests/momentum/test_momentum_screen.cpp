// The momentum screen, driven through its controls by name.
#include "momentum/MomentumCatalogue.h"
#include "momentum/RelativisticQuantities.h"
#include "momentum/uSRRelativisticMomentum.h"
#include "text/NumberText.h"
#include "toolkit/Chart.h"
#include "toolkit/DocumentOpener.h"
#include "toolkit/TrackBar.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace aurivel::momentum;
using aurivel::toolkit::Chart;
using aurivel::toolkit::ChartSeries;
using aurivel::toolkit::TrackBar;

namespace {
// Readout texts come back as std::string and are converted here before being compared with the
// widget QStrings.
QString qs(const std::string& s) { return QString::fromStdString(s); }
// Index i of a ReadoutTexts goes into the edit named at index i: index 0, relativistic momentum,
// goes to Edit19, and index 7, frequency, goes to Edit16.
const char* const ReadoutNames[ReadoutCount] = {"Edit19", "Edit18", "Edit21", "Edit22",
                                                "Edit20", "Edit23", "Edit17", "Edit16"};
// The chart for an object is named "Chart" plus its enum value plus one, which speedSlider relies
// on to find the object's row.
const char* const ChartNames[7] = {"Chart1", "Chart2", "Chart3", "Chart4", "Chart5", "Chart6", "Chart7"};
}  // namespace

// init and cleanup give each test function a new frame, so no state carries from one test to the
// next.
class MomentumScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFrameRelativisticMomentum> frame;

    template <typename T = QWidget>
    T* control(const char* name) const
    {
        // findChild searches every descendant by object name. qFatal aborts the whole run, so a
        // renamed widget fails loudly rather than dereferencing null.
        T* w = frame->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QString text(const char* name) const { return control<QLineEdit>(name)->text(); }
    Chart* chart(const char* name) const { return control<Chart>(name); }
    ChartSeries* series(const char* chartName, const char* name) const
    {
        // Series are looked up under their chart, so two charts can reuse the same series name.
        ChartSeries* s = chart(chartName)->findChild<ChartSeries*>(QString::fromLatin1(name));
        if (!s)
            qFatal("no series %s", name);
        return s;
    }
    QString visibleChart() const
    {
        // The names of all charts not hidden are joined together. Exactly one shown chart yields
        // its name, and two would yield both joined, so any comparison against a single name
        // fails.
        QString shown;
        for (const char* name : ChartNames)
            if (!chart(name)->isHidden())
                shown += QString::fromLatin1(name);
        return shown;
    }
    // A user's click on a radio button or a speed button.
    void click(const char* name)
    {
        auto* button = control<QAbstractButton>(name);
        // A real mouse press on the button's left part emits clicked. objectButtonsFromCode shows
        // that setChecked alone does not select an object.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // The value is set from code; the screen must react to the change just as it does to a drag.
    void setSlider(const char* name, double value) { control<TrackBar>(name)->setValue(value); }
    void compareReadouts(const ReadoutTexts& expected)
    {
        // A failing QCOMPARE returns only from this helper, so the calling test keeps running and
        // may report further differences.
        for (int i = 0; i < ReadoutCount; ++i)
            QCOMPARE(text(ReadoutNames[i]), qs(expected[i]));
    }

private slots:
    void init()
    {
        frame = std::make_unique<TFrameRelativisticMomentum>(nullptr);
        // The frame is shown so that layouts, mouse clicks and grabs act on a realized widget.
        frame->show();
    }
    void cleanup() { frame.reset(); }

    void startUpState()
    {
        QVERIFY(control<QRadioButton>("RadioButton2")->isChecked());
        QVERIFY(control<QRadioButton>("RadioButton8")->isChecked());
        QCOMPARE(visibleChart(), QStringLiteral("Chart2"));
        QCOMPARE(control<QGroupBox>("GroupBox1")->title(), QStringLiteral("Speed of the Electron"));
        QCOMPARE(control<QGroupBox>("GroupBox5")->title(),
                 QStringLiteral("DeBroglie frequency and wavelength Electron"));
        QCOMPARE(text("Edit4"), QStringLiteral("0.95 c"));
        // The slider holds the quantized step value, while SelectedSpeed below is exactly 0.95.
        QCOMPARE(control<TrackBar>("TrackBar3")->value(), std::round(0.95 / 0.01) * 0.01);
        QVERIFY(control<TrackBar>("TrackBar3")->isEnabled());
        QCOMPARE(control<TrackBar>("TrackBar1")->value(), 2500.0);
        QVERIFY(!control<TrackBar>("TrackBar1")->isEnabled());
        QCOMPARE(frame->property("SelectedSpeed").toDouble(), 0.95);
        compareReadouts(QuantityReadoutTexts(ComputeRelativisticQuantities(ElectronMass, 0.95)));
        QCOMPARE(text("Edit19"), QStringLiteral("8.3087E-22"));
        QCOMPARE(text("Edit16"), QStringLiteral("3.9571E+20     Hz"));

        // The marker is a vertical line of two points at the selected speed, running from zero up
        // to the scaled relativistic momentum.
        ChartSeries* marker = series("Chart2", "SeriesGekozenWaardeSnelheidElektron");
        QCOMPARE(marker->count(), 2);
        QCOMPARE(marker->x(0), 0.95);
        QCOMPARE(marker->y(0), 0.0);
        QCOMPARE(marker->y(1), ComputeRelativisticQuantities(ElectronMass, 0.95).RelativisticMomentum * 1e21);
        QCOMPARE(series("Chart2", "SeriesElektron")->count(), 10001);
        QCOMPARE(series("Chart2", "SeriesClassicElectron")->count(), 10001);
        QCOMPARE(chart("Chart2")->title(), QStringLiteral("Electron: relativistic and classic momentum"));

        // Every edit field is a display the user cannot type into, but for
        // the speed, which takes a typed value once typing begins.
        for (QLineEdit* edit : frame->findChildren<QLineEdit*>())
            QVERIFY2(edit->isEnabled() == (edit->objectName() == QLatin1String("Edit4")) && edit->isReadOnly(),
                     qPrintable(edit->objectName()));
    }

    void massTable_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        // The photon row shows zero mass in both units.
        QTest::newRow("photon kg") << "Edit12" << "0.0000E+00";
        QTest::newRow("photon MeV") << "Edit11" << "0.0000E+00";
        QTest::newRow("electron kg") << "Edit2" << "9.1094E-31";
        QTest::newRow("electron MeV") << "Edit1" << "5.1100E-01";
        QTest::newRow("proton kg") << "Edit5" << "1.6726E-27";
        QTest::newRow("proton MeV") << "Edit3" << "9.3827E+02";
        QTest::newRow("neutron kg") << "Edit7" << "1.6749E-27";
        QTest::newRow("neutron MeV") << "Edit6" << "9.3957E+02";
        QTest::newRow("alpha kg (two protons and two neutrons)") << "Edit9" << "6.6951E-27";
        QTest::newRow("alpha MeV") << "Edit8" << "3.7557E+03";
        QTest::newRow("1 kg") << "Edit15" << "1.0000E+00";
        QTest::newRow("1 kg MeV") << "Edit14" << "5.6096E+29";
        QTest::newRow("Sun kg") << "Edit13" << "1.9890E+30";
        QTest::newRow("Sun MeV") << "Edit10" << "1.1157E+60";
    }
    void massTable()
    {
        QFETCH(QString, field);
        QFETCH(QString, expected);
        // qPrintable's temporary buffer lives to the end of this full expression, which covers the
        // lookup.
        QCOMPARE(text(qPrintable(field)), expected);
    }

    void labelsAndConversionBoxes()
    {
        QCOMPARE(control<QLabel>("Label6")->text(), QStringLiteral("Mass in MeV/c\u00B2"));
        QCOMPARE(control<QLabel>("Label1")->text(), QStringLiteral("Mass in kg"));
        QCOMPARE(control<QLabel>("Label9")->text(), QStringLiteral("1 kg = 5.6096E+35  eV/c\u00B2"));
        QCOMPARE(control<QLabel>("Label10")->text(), QStringLiteral("1 eV/c\u00B2 = 1.7827E-36  kg"));
        QCOMPARE(control<QLabel>("Label3")->text(), QStringLiteral("1 Joule = 6.2415E+18  eV"));
        QCOMPARE(control<QLabel>("Label2")->text(), QStringLiteral("1 eV = 1.6022E-19  Joule"));

        auto* energyBox = control<QGroupBox>("GroupBox4");
        auto* massBox = control<QGroupBox>("GroupBox2");
        // Both conversion boxes start hidden. SpeedButton2 toggles the energy box and SpeedButton9
        // the mass box; neither click shows the other box.
        QVERIFY(energyBox->isHidden() && massBox->isHidden());
        click("SpeedButton2");
        QVERIFY(!energyBox->isHidden());
        QVERIFY(massBox->isHidden());
        click("SpeedButton2");
        QVERIFY(energyBox->isHidden());
        click("SpeedButton9");
        QVERIFY(!massBox->isHidden());
        QVERIFY(energyBox->isHidden());
        QCOMPARE(control<QToolButton>("SpeedButton2")->text(), QStringLiteral("Energy Unit Conversion"));
        QCOMPARE(control<QToolButton>("SpeedButton9")->text(), QStringLiteral("Mass Unit Conversion"));
    }

    void massiveSelection_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("energy");
        QTest::addColumn<int>("object");
        QTest::addColumn<QString>("chartName");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("leftTitle");
        QTest::addColumn<double>("leftMaximum");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("speedCaption");
        // Each object gets two rows, one per graph, with the full expected chart setup and
        // readouts.
        QTest::addColumn<QStringList>("readouts");  // Edit19, Edit18, Edit21, Edit22, Edit20, Edit23, Edit17, Edit16

        struct Row {
            const char* button;
            MomentumObject object;
            const char* chart;
            const char* marker;
        };
        // Each row gives the radio button that selects the object, its enum value, its chart and
        // its marker series name.
        const Row rows[] = {
            {"RadioButton2", MomentumObject::Electron, "Chart2", "SeriesGekozenWaardeSnelheidElektron"},
            {"RadioButton3", MomentumObject::Proton, "Chart3", "SeriesGekozenWaardeSnelheidProton"},
            {"RadioButton4", MomentumObject::Neutron, "Chart4", "SeriesGekozenWaardeSnelheidNeutron"},
            {"RadioButton5", MomentumObject::AlphaParticle, "Chart5", "SeriesGekozenWaardeSnelheidAlpha"},
            {"RadioButton6", MomentumObject::OneKilogram, "Chart6", "SeriesGekozenWaardeSnelheidKogel1Kg"},
            {"RadioButton1", MomentumObject::Sun, "Chart7", "SeriesGekozenWaardeSnelheidZon"},
        };
        // Titles and axes written out, independent of the catalogue's texts.
        const char* const momentumTitles[] = {
            "Electron: relativistic and classic momentum", "Proton: relativistic and classic momentum",
            "Neutron: relativistic and classic momentum", "Alpha particle: relativistic and classic momentum",
            "1 kg object: relativistic and classic momentum", "Sun: relativistic and classic momentum"};
        const char* const energyTitles[] = {
            "Electron: relativistic and classic energy", "Proton: relativistic and classic energy",
            "Neutron: relativistic and classic energy", "Alpha particle: relativistic and classic energy",
            "1 kg object: relativistic and classic energy", "Sun: relativistic and classic energy"};
        const QString m21 = QStringLiteral("Momentum in kg*m/s   * 10²¹");
        const QString m18 = QStringLiteral("Momentum in kg*m/s   * 10¹⁸");
        const QString plain = QStringLiteral("Momentum in kg*m/s");
        const QString momentumAxes[] = {m21, m18, m18, m18, plain, plain};
        // The axis maxima are fixed per object and graph and do not depend on the selected speed.
        const double momentumMax[] = {2, 2, 2, 10, 1.4e9, 4e39};
        const char* const momentumPattern[] = {"0.00", "0.00", "0.00", "0.00", "00e-0", "00e-0"};
        const QString energyAxes[] = {"Energy in MeV", "Energy in MeV", "Energy in MeV",
                                      "Energy in MeV", "Energy in Joule", "Energy in Joule"};
        const double energyMax[] = {3, 3000, 3000, 9000, 4e17, 5e47};
        const char* const energyPattern[] = {"0.00", "0", "0", "0", "00e-0", "00e-0"};
        const char* const captions[] = {"Speed of the Electron", "Speed of the Proton", "Speed of the Neutron",
                                        "Speed of the Alpha particle", "Speed of the 1 kg object",
                                        "Speed of the Sun"};
        // At 0.95 c, from p = γmβc, mβc, (γ − 1)mc², ½m(βc)², λ = h/p and
        // f = γmc²/h with γ = 1/√(1 − β²), worked out apart from the program.
        const QStringList readouts[] = {
            {"8.3087E-22", "2.5944E-22", "1.8033E-13   Joule", "1.1255E+00   MeV", "3.6944E-14   Joule",
             "2.3059E-01   MeV", "7.9749E-13     m", "3.9571E+20     Hz"},
            {"1.5256E-18", "4.7637E-19", "3.3111E-10   Joule", "2.0666E+03   MeV", "6.7835E-11   Joule",
             "4.2340E+02   MeV", "4.3433E-16     m", "7.2658E+23     Hz"},
            {"1.5277E-18", "4.7702E-19", "3.3156E-10   Joule", "2.0695E+03   MeV", "6.7929E-11   Joule",
             "4.2398E+02   MeV", "4.3373E-16     m", "7.2758E+23     Hz"},
            {"6.1066E-18", "1.9068E-18", "1.3253E-09   Joule", "8.2721E+03   MeV", "2.7153E-10   Joule",
             "1.6947E+03   MeV", "1.0851E-16     m", "2.9083E+24     Hz"},
            {"9.1210E+08", "2.8480E+08", "1.9796E+17   Joule", "1.2355E+30   MeV", "4.0556E+16   Joule",
             "2.5313E+29   MeV", "7.2646E-43     m", "4.3439E+50     Hz"},
            {"1.8142E+39", "5.6647E+38", "3.9374E+47   Joule", "2.4575E+60   MeV", "8.0667E+46   Joule",
             "5.0348E+59   MeV", "3.6524E-73     m", "8.6401E+80     Hz"},
        };
        // Both rows of an object share one readout list, because the readouts do not depend on
        // which graph is shown.
        for (int i = 0; i < 6; ++i) {
            const Row& r = rows[i];
            QTest::addRow("%s momentum", r.chart)
                << r.button << false << int(r.object) << r.chart << r.marker << momentumTitles[i] << momentumAxes[i]
                << momentumMax[i] << momentumPattern[i] << captions[i] << readouts[i];
            QTest::addRow("%s energy", r.chart)
                << r.button << true << int(r.object) << r.chart << r.marker << energyTitles[i] << energyAxes[i]
                << energyMax[i] << energyPattern[i] << captions[i] << readouts[i];
        }
    }
    void massiveSelection()
    {
        QFETCH(QString, button);
        QFETCH(bool, energy);
        QFETCH(int, object);
        QFETCH(QString, chartName);
        QFETCH(QString, marker);
        QFETCH(QString, title);
        QFETCH(QString, leftTitle);
        QFETCH(double, leftMaximum);
        QFETCH(QString, pattern);
        QFETCH(QString, speedCaption);
        QFETCH(QStringList, readouts);
        // The catalogue row supplies the factors for the expected marker value.
        const MassiveObject& row = MassiveObjectRow(static_cast<MomentumObject>(object));

        // Move the slider first: the selection puts the speed back to 0.95.
        setSlider("TrackBar3", 0.3);
        // RadioButton9 selects the energy graph, while momentum (RadioButton8) is the default, so
        // only energy rows click.
        if (energy)
            click("RadioButton9");
        click(qPrintable(button));

        // The QByteArray keeps the Latin-1 bytes alive for the const char* lookups below.
        const QByteArray c = chartName.toLatin1();
        QCOMPARE(visibleChart(), chartName);
        QCOMPARE(chart(c)->title(), title);
        QCOMPARE(chart(c)->leftAxis()->title(), leftTitle);
        QCOMPARE(chart(c)->leftAxis()->minimum(), 0.0);
        QCOMPARE(chart(c)->leftAxis()->maximum(), leftMaximum);
        QCOMPARE(chart(c)->leftAxis()->labelPattern(), pattern);
        // The speed axis always spans 0 to 1 in steps of 0.05 with two decimals, whatever the
        // object.
        QCOMPARE(chart(c)->bottomAxis()->labelPattern(), QStringLiteral("0.00"));
        QCOMPARE(chart(c)->bottomAxis()->minimum(), 0.0);
        QCOMPARE(chart(c)->bottomAxis()->maximum(), 1.0);
        QCOMPARE(chart(c)->bottomAxis()->increment(), 0.05);
        QCOMPARE(control<QGroupBox>("GroupBox1")->title(), speedCaption);
        QCOMPARE(text("Edit4"), QStringLiteral("0.95 c"));
        QCOMPARE(frame->property("SelectedSpeed").toDouble(), 0.95);
        QVERIFY(!control<TrackBar>("TrackBar1")->isEnabled());
        QVERIFY(control<TrackBar>("TrackBar3")->isEnabled());

        const RelativisticQuantities q = ComputeRelativisticQuantities(row.mass, 0.95);
        ChartSeries* m = series(c, marker.toLatin1());
        QCOMPARE(m->count(), 2);
        QCOMPARE(m->x(0), 0.95);
        QCOMPARE(m->y(0), 0.0);
        QCOMPARE(m->x(1), 0.95);
        // The energy graph multiplies kinetic energy by EnergyDisplayFactor, and the momentum
        // graph multiplies momentum by MomentumDisplayScale.
        QCOMPARE(m->y(1), energy ? q.RelativisticKineticEnergy * row.EnergyDisplayFactor
                                 : q.RelativisticMomentum * row.MomentumDisplayScale);
        QStringList shown;
        for (const char* name : ReadoutNames)
            shown << text(name);
        QCOMPARE(shown, readouts);

        // The curves: 10^4 + 1 accumulated samples, every value finite, the
        // relativistic curve rising past the axis maximum near 1.
        const QList<ChartSeries*> all = chart(c)->series();
        // Each chart holds the relativistic curve, the classic curve and the marker, in that
        // order.
        QCOMPARE(all.size(), 3);
        for (ChartSeries* curve : {all[0], all[1]}) {
            QCOMPARE(curve->count(), 10001);
            QCOMPARE(curve->x(10000), CurveSamples().back());
            for (double y : curve->yValues())
                QVERIFY(std::isfinite(y));
        }
        // The last relativistic point exceeds the axis maximum, so the curve climbs off the top of
        // the chart.
        QVERIFY(all[0]->y(10000) > leftMaximum);
        const double factor = energy ? row.EnergyDisplayFactor : row.MomentumDisplayScale;
        // The middle sample is the accumulated value, not exactly 0.5, so the expected value is
        // computed from the same x.
        const double x = CurveSamples()[5000];
        QCOMPARE(all[0]->y(5000), energy ? RelativisticEnergyCurve(row.mass, x, factor)
                                         : RelativisticMomentumCurve(row.mass, x, factor));
        QCOMPARE(all[1]->y(5000), energy ? ClassicEnergyCurve(row.mass, x, factor)
                                         : ClassicMomentumCurve(row.mass, x, factor));
    }

    void axisLabelsAsDrawn_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("energy");
        QTest::addColumn<QString>("chartName");
        QTest::addColumn<QString>("firstLeft");
        QTest::addColumn<QString>("leftForm");
        // Each row gives the expected first left label and a pattern every left label must match.
        QTest::newRow("electron momentum") << "RadioButton2" << false << "Chart2" << "0.00" << R"(^\d\.\d\d$)";
        QTest::newRow("proton energy") << "RadioButton3" << true << "Chart3" << "0" << R"(^\d+$)";
        QTest::newRow("Sun momentum") << "RadioButton1" << false << "Chart7" << "00e-2" << R"(^\d\de-?\d+$)";
        QTest::newRow("1 kg energy") << "RadioButton6" << true << "Chart6" << "00e-2" << R"(^\d\de-?\d+$)";
    }
    void axisLabelsAsDrawn()
    {
        QFETCH(QString, button);
        QFETCH(bool, energy);
        QFETCH(QString, chartName);
        QFETCH(QString, firstLeft);
        QFETCH(QString, leftForm);
        if (energy)
            click("RadioButton9");
        click(qPrintable(button));
        Chart* c = chart(chartName.toLatin1());

        QStringList bottom;
        for (int i = 0; i <= 20; ++i)
            bottom << QString::fromStdString(aurivel::FormatFixed(i * 0.05, 3, 2));
        QCOMPARE(c->bottomAxis()->tickLabels(), bottom);

        const QStringList left = c->leftAxis()->tickLabels();
        QVERIFY(left.size() >= 3);
        QCOMPARE(left.first(), firstLeft);
        const QRegularExpression form(leftForm);
        for (const QString& label : left)
            QVERIFY2(form.match(label).hasMatch(), qPrintable(label));
        // Tick values and labels share indices: each label must equal its tick value formatted
        // with the axis pattern.
        const QVector<double> ticks = c->leftAxis()->tickValues();
        for (int i = 0; i < ticks.size(); ++i)
            QCOMPARE(left[i], QString::fromStdString(aurivel::FormatPattern(ticks[i], pattern(c))));
    }

    void speedSlider_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("energy");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("speed");
        // Rows cover both ends of the slider and a midpoint, on both graphs.
        QTest::newRow("electron at 0") << "RadioButton2" << false << 0.0 << "0.00 c";
        QTest::newRow("electron at 0.5") << "RadioButton2" << false << 0.5 << "0.50 c";
        QTest::newRow("proton at 1") << "RadioButton3" << false << 1.0 << "1.00 c";
        QTest::newRow("Sun energy at 0.5") << "RadioButton1" << true << 0.5 << "0.50 c";
        QTest::newRow("alpha energy at 1") << "RadioButton5" << true << 1.0 << "1.00 c";
        QTest::newRow("1 kg energy at 0") << "RadioButton6" << true << 0.0 << "0.00 c";
    }
    void speedSlider()
    {
        QFETCH(QString, button);
        QFETCH(bool, energy);
        QFETCH(double, value);
        QFETCH(QString, speed);
        if (energy)
            click("RadioButton9");
        click(qPrintable(button));
        Chart* c = nullptr;
        // The loop keeps the last chart not hidden, which is the selected object's chart.
        for (const char* name : ChartNames)
            if (!chart(name)->isHidden())
                c = chart(name);
        // The title and axis maximum are taken before the slider moves, to show the move leaves
        // them alone.
        const QString title = c->title();
        const double leftMax = c->leftAxis()->maximum();

        setSlider("TrackBar3", value);
        QCOMPARE(text("Edit4"), speed);
        // SelectedSpeed is the slider value rounded to two decimals, not the raw step product.
        const double beta = aurivel::RoundToDecimals(value, 2);
        QCOMPARE(frame->property("SelectedSpeed").toDouble(), beta);

        const MassiveObject* row = nullptr;
        for (const MassiveObject& r : MassiveObjects)
            if (c->objectName() == QStringLiteral("Chart%1").arg(int(r.object) + 1))
                row = &r;
        QVERIFY(row);
        // The slider variant is expected, so a rest speed shows the rest-energy frequency instead
        // of NAN.
        const RelativisticQuantities q = ComputeSliderQuantities(row->mass, beta);
        compareReadouts(QuantityReadoutTexts(q));
        QVERIFY(!text("Edit16").contains(QStringLiteral("NAN")));
        if (value == 0.0) {
            QCOMPARE(text("Edit17"), QStringLiteral("INF     m"));
            // At rest the frequency edit shows the rest-energy frequency in five significant
            // digits, with five blanks before "Hz".
            QCOMPARE(text("Edit16"), qs(aurivel::FormatExponent(RestEnergyFrequency(row->mass), 5, 2)) +
                                         QStringLiteral("     Hz"));
            QCOMPARE(text("Edit19"), QStringLiteral("0.0000E+00"));
        }
        if (value == 1.0) {
            QCOMPARE(text("Edit19"), QStringLiteral("INF"));
            QCOMPARE(text("Edit21"), QStringLiteral("INF   Joule"));
            QCOMPARE(text("Edit22"), QStringLiteral("INF   MeV"));
            QCOMPARE(text("Edit16"), QStringLiteral("INF     Hz"));
            QCOMPARE(text("Edit17"), QStringLiteral("0.0000E+00     m"));
            // At β = 1 only the relativistic values overflow; the classic momentum stays finite.
            QVERIFY(!text("Edit18").contains(QStringLiteral("INF")));
        }

        ChartSeries* marker = c->series().at(2);
        QCOMPARE(marker->count(), 2);
        QCOMPARE(marker->x(0), beta);
        QCOMPARE(marker->y(0), 0.0);
        QCOMPARE(marker->y(1), energy ? q.RelativisticKineticEnergy * row->EnergyDisplayFactor
                                      : q.RelativisticMomentum * row->MomentumDisplayScale);
        // Curves, axes and title are left alone; the chart still draws.
        QCOMPARE(c->title(), title);
        QCOMPARE(c->leftAxis()->maximum(), leftMax);
        QCOMPARE(c->series().at(0)->count(), 10001);
        QVERIFY(!c->leftAxis()->tickLabels().isEmpty());
        // The chart must still paint after the marker reaches an infinite or zero height.
        QVERIFY(!c->grab().isNull());
    }

    void speedSliderByMouse()
    {
        auto* bar = control<TrackBar>("TrackBar3");
        // One click at the right edge sets the slider to its maximum, 1.0, and the readouts follow
        // at once.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 1, bar->height() / 2));
        QCOMPARE(bar->value(), 1.0);
        QCOMPARE(text("Edit4"), QStringLiteral("1.00 c"));
        QCOMPARE(text("Edit19"), QStringLiteral("INF"));
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(0, bar->height() / 2));
        QCOMPARE(bar->value(), 0.0);
        QCOMPARE(text("Edit4"), QStringLiteral("0.00 c"));
        // At rest the electron's rest-energy frequency, about 1.2356e20, ends in "E+20     Hz".
        QVERIFY(text("Edit16").endsWith(QStringLiteral("E+20     Hz")));
    }

    void photon_data()
    {
        QTest::addColumn<bool>("energy");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<QString>("frequencyText");
        QTest::addColumn<QString>("wavelength");
        for (bool energy : {false, true}) {
            const char* graph = energy ? "energy" : "momentum";
            // The same four frequencies are run on both graphs, since only the chart differs
            // between them.
            QTest::addRow("%s 1 THz", graph) << energy << 1.0 << "1 THz" << "2.9979E05     nm";
            QTest::addRow("%s 2 THz", graph) << energy << 2.0 << "2 THz" << "1.499E05     nm";
            QTest::addRow("%s 3 THz", graph) << energy << 3.0 << "3 THz" << "99931.00     nm";
            QTest::addRow("%s 3000 THz", graph) << energy << 3000.0 << "3000 THz" << "99.93     nm";
        }
    }
    void photon()
    {
        QFETCH(bool, energy);
        QFETCH(double, frequency);
        QFETCH(QString, frequencyText);
        QFETCH(QString, wavelength);
        // The speed is first moved off 1.0, so the photon selection's reset to 1.00 c is visible.
        setSlider("TrackBar3", 0.4);
        if (energy)
            click("RadioButton9");
        click("RadioButton7");

        // The selection itself.
        QCOMPARE(visibleChart(), QStringLiteral("Chart1"));
        QCOMPARE(control<QGroupBox>("GroupBox1")->title(), QStringLiteral("Speed of the Photon"));
        QCOMPARE(control<QGroupBox>("GroupBox5")->title(), QStringLiteral("Frequency and wavelength of the Photon"));
        QCOMPARE(text("Edit4"), QStringLiteral("1.00 c"));
        QCOMPARE(control<TrackBar>("TrackBar3")->value(), 1.0);
        // A photon selection disables the speed slider and enables the frequency slider.
        QVERIFY(!control<TrackBar>("TrackBar3")->isEnabled());
        QVERIFY(control<TrackBar>("TrackBar1")->isEnabled());
        // Right after selection the frequency text has five blanks; after the slider moves it has
        // one.
        QCOMPARE(text("Edit16"), QStringLiteral("2500     THz"));
        QCOMPARE(text("Edit17"), QStringLiteral("119.92     nm"));
        Chart* c = chart("Chart1");
        QCOMPARE(c->title(), energy ? QStringLiteral("Photon: relativistic energy")
                                    : QStringLiteral("Photon: relativistic momentum"));
        QCOMPARE(c->leftAxis()->title(), energy ? QStringLiteral("Energie in eV")
                                                : QStringLiteral("Momentum in kg*m/s   * 10²⁷"));
        QCOMPARE(c->leftAxis()->maximum(), energy ? 15.0 : 10.0);
        QCOMPARE(c->leftAxis()->labelPattern(), QStringLiteral("0.00"));
        QCOMPARE(c->bottomAxis()->maximum(), 3000.0);
        QCOMPARE(c->bottomAxis()->increment(), 300.0);
        QCOMPARE(c->bottomAxis()->tickLabels(),
                 QStringList({"0", "300", "600", "900", "1200", "1500", "1800", "2100", "2400", "2700", "3000"}));
        ChartSeries* curve = series("Chart1", "SeriesFoton");
        QCOMPARE(curve->count(), 1000);
        QCOMPARE(curve->x(0), 5.0);
        QCOMPARE(curve->x(999), 5000.0);
        QCOMPARE(curve->y(999), energy ? PhotonEnergyCurve(5000) : PhotonMomentumCurve(5000));

        // The frequency slider.
        setSlider("TrackBar1", frequency);
        QCOMPARE(text("Edit16"), frequencyText);
        QCOMPARE(text("Edit17"), wavelength);
        QCOMPARE(frame->property("SelectedFrequency").toDouble(), frequency);
        // Only the first six readouts are photon texts. The last two edits hold frequency and
        // wavelength, checked above.
        const auto readouts = PhotonReadoutTexts(frequency);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(text(ReadoutNames[i]), qs(readouts[i]));
        QCOMPARE(text("Edit18"), QStringLiteral("N/A"));
        // The photon energy is shown in eV, where massive objects use MeV.
        QVERIFY(text("Edit22").endsWith(QStringLiteral("   eV")));
        ChartSeries* marker = series("Chart1", "SeriesGekozenWaardeFrequentieFoton");
        QCOMPARE(marker->count(), 2);
        QCOMPARE(marker->x(0), frequency);
        QCOMPARE(marker->y(0), 0.0);
        // The energy marker uses PhotonEnergyMarker, while the momentum marker reuses the curve
        // function.
        QCOMPARE(marker->y(1), energy ? PhotonEnergyMarker(frequency) : PhotonMomentumCurve(frequency));
        QCOMPARE(c->title(), energy ? QStringLiteral("Photon: relativistic energy")
                                    : QStringLiteral("Photon: relativistic momentum"));
        QCOMPARE(curve->count(), 1000);
    }

    void photonFrequencyTextAfterReselection()
    {
        // Moved in an earlier photon spell: the nested slider run writes one blank.
        click("RadioButton7");
        // The frequency slider keeps 1200 while disabled, through the electron selection.
        setSlider("TrackBar1", 1200);
        click("RadioButton2");
        QVERIFY(!control<TrackBar>("TrackBar1")->isEnabled());
        QCOMPARE(control<TrackBar>("TrackBar1")->value(), 1200.0);
        // With a massive object shown, the frequency and wavelength edits switch to Hz and m.
        QVERIFY(text("Edit16").endsWith(QStringLiteral("     Hz")));
        QVERIFY(text("Edit17").endsWith(QStringLiteral("     m")));
        click("RadioButton7");
        QCOMPARE(control<TrackBar>("TrackBar1")->value(), 2500.0);
        // Reselecting the photon resets the frequency to 2500, and this path leaves one blank
        // before "THz", unlike the start text.
        QCOMPARE(text("Edit16"), QStringLiteral("2500 THz"));
        QCOMPARE(text("Edit17"), QStringLiteral("119.92     nm"));

        // The graph switch runs the selection twice: five blanks in the end.
        setSlider("TrackBar1", 1200);
        click("RadioButton9");
        // After a graph switch the start frequency text with five blanks comes back.
        QCOMPARE(control<TrackBar>("TrackBar1")->value(), 2500.0);
        QCOMPARE(text("Edit16"), QStringLiteral("2500     THz"));
        QCOMPARE(chart("Chart1")->title(), QStringLiteral("Photon: relativistic energy"));
    }

    void graphSwitch()
    {
        setSlider("TrackBar3", 0.4);
        QCOMPARE(text("Edit4"), QStringLiteral("0.40 c"));
        // Switching graphs resets the speed to 0.95 and redraws the marker with the energy factor.
        click("RadioButton9");
        QVERIFY(control<QRadioButton>("RadioButton9")->isChecked());
        QVERIFY(!control<QRadioButton>("RadioButton8")->isChecked());
        QCOMPARE(chart("Chart2")->title(), QStringLiteral("Electron: relativistic and classic energy"));
        QCOMPARE(text("Edit4"), QStringLiteral("0.95 c"));
        QCOMPARE(control<TrackBar>("TrackBar3")->value(), std::round(0.95 / 0.01) * 0.01);
        const RelativisticQuantities q = ComputeRelativisticQuantities(ElectronMass, 0.95);
        QCOMPARE(series("Chart2", "SeriesGekozenWaardeSnelheidElektron")->y(1), q.RelativisticKineticEnergy * JouleToMeV);

        // Clicking the checked graph button changes nothing.
        setSlider("TrackBar3", 0.4);
        // A click on the already checked graph button emits no change, so the 0.40 speed stays.
        click("RadioButton9");
        QCOMPARE(text("Edit4"), QStringLiteral("0.40 c"));

        // Graph buttons set from code raise their change events too.
        control<QRadioButton>("RadioButton8")->setChecked(true);
        QCOMPARE(chart("Chart2")->title(), QStringLiteral("Electron: relativistic and classic momentum"));
        QCOMPARE(text("Edit4"), QStringLiteral("0.95 c"));
    }

    void objectButtonsFromCode()
    {
        // setChecked is not a click: nothing is selected until click().
        auto* proton = control<QRadioButton>("RadioButton3");
        proton->setChecked(true);
        QCOMPARE(visibleChart(), QStringLiteral("Chart2"));
        proton->click();
        QCOMPARE(visibleChart(), QStringLiteral("Chart3"));
        // invokeMethod finds the slot by name and argument type at run time and returns false if
        // no such invokable exists.
        QVERIFY(QMetaObject::invokeMethod(frame.get(), "RadioButton1Click", Q_ARG(QObject*, frame.get())));
        QCOMPARE(visibleChart(), QStringLiteral("Chart7"));
        QCOMPARE(chart("Chart7")->title(), QStringLiteral("Sun: relativistic and classic momentum"));
    }

    void previousObjectMarkerMovesOnSelection()
    {
        // The slider reset runs on the chart still shown, the old object's.
        setSlider("TrackBar3", 0.3);
        // The old electron chart's marker moves to the quantized 0.95, while the new proton
        // chart's marker is set to exactly 0.95.
        click("RadioButton3");
        QCOMPARE(series("Chart2", "SeriesGekozenWaardeSnelheidElektron")->x(0), std::round(0.95 / 0.01) * 0.01);
        QCOMPARE(series("Chart3", "SeriesGekozenWaardeSnelheidProton")->x(0), 0.95);
        click("RadioButton2");
        QCOMPARE(text("Edit4"), QStringLiteral("0.95 c"));
        QCOMPARE(series("Chart2", "SeriesGekozenWaardeSnelheidElektron")->x(0), 0.95);
    }

    void layout_data()
    {
        QTest::addColumn<QSize>("size");
        // Rows check the designed size, the designed window size and a larger one, so every edge
        // must follow the frame size.
        QTest::newRow("designed") << QSize(1256, 733);
        QTest::newRow("designed window") << QSize(1280, 752);
        QTest::newRow("large") << QSize(1600, 950);
    }
    void layout()
    {
        QFETCH(QSize, size);
        frame->resize(size);
        // A 48-pixel toolbar runs along the bottom, and the two panels share the height above it.
        const int panelHeight = size.height() - 48;
        QCOMPARE(control("ToolBar4")->geometry(), QRect(0, panelHeight, size.width(), 48));
        // The left panel stays 340 pixels wide, and the chart area takes the rest of the width.
        QCOMPARE(control("Panel11")->geometry(), QRect(0, 0, 340, panelHeight));
        QCOMPARE(control("Panel1")->geometry(), QRect(340, 0, size.width() - 340, panelHeight));
        QCOMPARE(control("Chart2")->geometry(), QRect(0, 0, size.width() - 340, panelHeight));
        QWidget* graphBox = control("GroupBox6");
        // The graph selection box stays 3 pixels in from the chart area's right edge at any width.
        QCOMPARE(graphBox->geometry().right() + 1, size.width() - 340 - 3);
        QCOMPARE(graphBox->y(), 8);
        QCOMPARE(control("GroupBox4")->geometry().bottom() + 1, panelHeight - 8);
        QCOMPARE(control("GroupBox2")->geometry().bottom() + 1, panelHeight - 8);
        // The contents of the left panel keep fixed geometry, whatever the frame size.
        QCOMPARE(control("GroupBox3")->geometry(), QRect(8, 15, 313, 226));
        QCOMPARE(control("Edit19")->geometry(), QRect(171, 462, 120, 17));
        QCOMPARE(control("TrackBar3")->geometry(), QRect(79, 26, 220, 19));
        QWidget* toggleMass = control("SpeedButton9");
        QWidget* toggleEnergy = control("SpeedButton2");
        // The two toggle buttons sit side by side at the right end of the toolbar, 150 pixels wide
        // each.
        QCOMPARE(toggleMass->geometry(), QRect(size.width() - 150, 0, 150, 48));
        QCOMPARE(toggleEnergy->geometry(), QRect(size.width() - 300, 0, 150, 48));
        QCOMPARE(control("SpeedButton1")->geometry(), QRect(size.width() - 53, -45, 48, 48));
    }

    // The graph selection sits over the chart's top right corner, where the
    // relativistic curves climb: its inside shows the chart under it.
    void graphSelectionHidesNoCurve()
    {
        frame->resize(1280, 752);
        // At 0.99 the relativistic curve rises high enough to pass behind the box.
        frame->findChild<aurivel::toolkit::TrackBar*>(QStringLiteral("TrackBar3"))->setValue(0.99);
        QWidget* box = control("GroupBox6");
        QWidget* chartArea = control("Panel1");
        // The adjusted rectangle is a strip 4 pixels high and w − 8 wide, 4 pixels in from the
        // box's sides and bottom.
        const QRect inside = QRect(box->pos(), box->size()).adjusted(4, box->height() - 8, -4, -4);
        const QImage withBox = chartArea->grab(inside).toImage();
        box->hide();
        const QImage without = chartArea->grab(inside).toImage();
        box->show();
        // The style's frame may shade its inside faintly; it must not cover it.
        QCOMPARE(withBox.size(), without.size());
        for (int y = 0; y < withBox.height(); ++y)
            for (int x = 0; x < withBox.width(); ++x) {
                const QColor a = withBox.pixelColor(x, y);
                const QColor b = without.pixelColor(x, y);
                // A summed channel difference of up to 24 allows faint shading from the frame but
                // fails on an opaque fill.
                QVERIFY2(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= 24,
                         qPrintable(QStringLiteral("(%1, %2): %3 over %4").arg(x).arg(y).arg(a.name(), b.name())));
            }
    }

    void explanationDocument()
    {
        QList<QUrl> opened;
        // URL opening is redirected into a list so no document is really opened, and the previous
        // opener is kept.
        auto previous = aurivel::toolkit::setUrlOpener([&](const QUrl& url) { opened << url; });
        auto* button = control<QAbstractButton>("SpeedButton1");
        QCOMPARE(button->toolTip(), QStringLiteral("Explanation of how this simulation works (pdf)"));
        QTest::mouseClick(button, Qt::LeftButton);
        // The opener is restored before any check can fail, so the lambda capturing this local
        // list never outlives it.
        aurivel::toolkit::setUrlOpener(previous);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().toString(),
                 aurivel::WebsiteBaseAddress() + "/wp-content/uploads/2026/12/SRRelativisticMomentumAndEnergy.pdf");
        // Opening the document leaves the selected object unchanged.
        QCOMPARE(visibleChart(), QStringLiteral("Chart2"));
    }

    void reopeningStartsAfresh()
    {
        click("RadioButton7");
        setSlider("TrackBar1", 700);
        click("RadioButton9");
        click("SpeedButton2");
        // Replacing the frame destroys the changed one; the new frame must start in the default
        // state without being shown.
        frame = std::make_unique<TFrameRelativisticMomentum>(nullptr);
        QVERIFY(control<QRadioButton>("RadioButton2")->isChecked());
        QVERIFY(control<QRadioButton>("RadioButton8")->isChecked());
        QCOMPARE(visibleChart(), QStringLiteral("Chart2"));
        QCOMPARE(text("Edit4"), QStringLiteral("0.95 c"));
        QCOMPARE(control<TrackBar>("TrackBar1")->value(), 2500.0);
        // The energy conversion box, opened before, starts hidden again.
        QVERIFY(control<QGroupBox>("GroupBox4")->isHidden());
        compareReadouts(QuantityReadoutTexts(ComputeRelativisticQuantities(ElectronMass, 0.95)));
    }

    void chartLooks()
    {
        Chart* c = chart("Chart2");
        QCOMPARE(series("Chart2", "SeriesElektron")->title(), QStringLiteral("Relativistic Electron"));
        QCOMPARE(series("Chart2", "SeriesElektron")->color(), QColor(0xDC, 0x14, 0x3C));
        QCOMPARE(series("Chart2", "SeriesClassicElectron")->title(), QStringLiteral("Classic Electron"));
        ChartSeries* marker = series("Chart2", "SeriesGekozenWaardeSnelheidElektron");
        QCOMPARE(marker->title(), QStringLiteral("Selected speed"));
        QCOMPARE(marker->color(), QColor(0x94, 0x00, 0xD3));
        QVERIFY(marker->dashed());
        // The marker series' value format is checked as a plain string.
        QCOMPARE(marker->valueFormat(), QStringLiteral("#.###E-0"));
        QVERIFY(!series("Chart2", "SeriesElektron")->dashed());
        QVERIFY(c->legendVisible());
        QCOMPARE(c->bottomAxis()->title(),
                 QStringLiteral("Speed \u200B\u200Bof the electron as a fraction of the speed of light (c)"));
        // The photon marker's legend says frequency, where massive markers say speed.
        QCOMPARE(chart("Chart1")->findChild<ChartSeries*>("SeriesGekozenWaardeFrequentieFoton")->title(),
                 QStringLiteral("Selected frequency"));
    }

private:
    // The left axis label pattern is returned as std::string to feed FormatPattern.
    static std::string pattern(Chart* c) { return c->leftAxis()->labelPattern().toStdString(); }
};

// QTEST_MAIN creates the application and runs each private slot as a test. The moc include is
// needed because Q_OBJECT sits in a .cpp file.
QTEST_MAIN(MomentumScreenTest)
#include "test_momentum_screen.moc"
