<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>aurivel</name>
    <message>
        <source>   Classic and Relativistic Dopplereffects</source>
        <translation>   Klassischer und relativistischer Dopplereffekt</translation>
    </message>
    <message>
        <source>   Lorentztranformations and hyperbolic spacetime rotations</source>
        <translation>   Lorentz-Transformationen und hyperbolische Drehungen der Raumzeit</translation>
    </message>
    <message>
        <source>   Lorentztranformations in the Minkowski spacetime</source>
        <translation>   Lorentz-Transformationen in der Minkowski-Raumzeit</translation>
    </message>
    <message>
        <source>   Relativistic Momentum and Energy - Energy versus Mass: E = mc²</source>
        <translation>   Relativistischer Impuls und Energie - Energie und Masse: E = mc²</translation>
    </message>
    <message>
        <source>   Spacetime lab: worldlines, light signals, clocks and paradoxes</source>
        <translation>   Raumzeit-Labor: Weltlinien, Lichtsignale, Uhren und Paradoxa</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1-Datei</translation>
    </message>
    <message>
        <source>%1 lies between %2 and %3</source>
        <translation>%1 liegt zwischen %2 und %3</translation>
    </message>
    <message>
        <source>%1 lies from %2 up to, not including, %3</source>
        <translation>%1 liegt von %2 bis ausschließlich %3</translation>
    </message>
    <message>
        <source>%1 steps by %2: '%3' has more decimals</source>
        <translation>%1 geht in Schritten von %2: '%3' hat mehr Dezimalen</translation>
    </message>
    <message>
        <source>'%1' already exists. Replace it?</source>
        <translation>'%1' gibt es schon. Ersetzen?</translation>
    </message>
    <message>
        <source>'%1' cannot be written: %2</source>
        <translation>'%1' kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>'%1' could not be written: %2</source>
        <translation>'%1' konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>'%1' could not be written: the image could not be made</source>
        <translation>'%1' konnte nicht geschrieben werden: das Bild ließ sich nicht erstellen</translation>
    </message>
    <message>
        <source>'%1' is a number out of range: %2</source>
        <translation>'%1' liegt außerhalb des Bereichs: %2</translation>
    </message>
    <message>
        <source>'%1' is not a number</source>
        <translation>'%1' ist keine Zahl</translation>
    </message>
    <message>
        <source>'%1' is typed in wide characters: type 0-9</source>
        <translation>'%1' ist in breiten Zeichen getippt: 0-9 tippen</translation>
    </message>
    <message>
        <source>1 kg object</source>
        <translation>1-kg-Objekt</translation>
    </message>
    <message>
        <source>1 kg object: relativistic and classic energy</source>
        <translation>1-kg-Objekt: relativistische und klassische Energie</translation>
    </message>
    <message>
        <source>1 kg object: relativistic and classic momentum</source>
        <translation>1-kg-Objekt: relativistischer und klassischer Impuls</translation>
    </message>
    <message>
        <source>A body needs at least one leg.</source>
        <translation>Ein Körper braucht mindestens einen Abschnitt.</translation>
    </message>
    <message>
        <source>A muon made 50 light-µs (15 km) up falls at 0.995 c; x points upwards and 1 light-µs is about 300 m. It reaches the ground at t ≈ 50.25 µs after only ≈ 5.02 µs of its own time: 2.28 mean lives of 2.2 µs, so about 10 % survive, instead of 22.8 mean lives (about 1 in 10¹⁰). In its own frame the atmosphere is only 50/γ ≈ 4.99 light-µs thick.</source>
        <translation>Ein Myon entsteht 50 Licht-µs (15 km) hoch und fällt mit 0.995 c; x zeigt nach oben, 1 Licht-µs sind etwa 300 m. Es erreicht den Boden bei t ≈ 50.25 µs nach nur ≈ 5.02 µs seiner eigenen Zeit: 2.28 mittlere Lebensdauern von 2.2 µs, also überleben etwa 10 %, statt 22.8 Lebensdauern (etwa 1 von 10¹⁰). In seinem eigenen System ist die Atmosphäre nur 50/γ ≈ 4.99 Licht-µs dick.</translation>
    </message>
    <message>
        <source>A photon always moves at c</source>
        <translation>Ein Photon bewegt sich immer mit c</translation>
    </message>
    <message>
        <source>A pole 18 m long moves at β = √3/2 (γ = 2) through a barn 10 m long. In the barn&apos;s frame the pole is 9 m long, and the entrance shuts and the exit opens both at t = 0 with the pole inside. View from the pole&apos;s rest frame: the barn is 5 m long and the exit opens 10√3 ≈ 17.3 m of light travel time before the entrance shuts. The doors close only for an instant: there are no rigid bodies.</source>
        <translation>Eine 18 m lange Stange fliegt mit β = √3/2 (γ = 2) durch eine 10 m lange Scheune. Im System der Scheune ist die Stange 9 m lang, und der Eingang schließt und der Ausgang öffnet sich beide bei t = 0, mit der Stange darin. Aus dem Ruhesystem der Stange: die Scheune ist 5 m lang, und der Ausgang öffnet sich 10√3 ≈ 17.3 m Lichtlaufzeit, bevor der Eingang schließt. Die Tore schließen nur einen Augenblick: es gibt keine starren Körper.</translation>
    </message>
    <message>
        <source>A scene from a lesson.</source>
        <translation>Eine Szene aus einer Lektion.</translation>
    </message>
    <message>
        <source>A train 10 ls long moves at 0.6; lightning strikes its ends at (0, −4) and (0, 4). The platform observer receives both flashes at t = 4. The train observer receives the front flash at t = 2.5 (τ = 2) and the rear one at t = 10 (τ = 8). View from the train&apos;s rest frame: the front strike came first, at t′ = −3 against +3, 6 = βℓ apart: leading clocks lag.</source>
        <translation>Ein 10 Ls langer Zug fährt mit 0.6; Blitze schlagen bei (0, −4) und (0, 4) in seine Enden ein. Der Beobachter am Bahnsteig empfängt beide Blitze bei t = 4. Der Beobachter im Zug empfängt den vorderen bei t = 2.5 (τ = 2) und den hinteren bei t = 10 (τ = 8). Aus dem Ruhesystem des Zuges: der vordere Blitz kam zuerst, bei t′ = −3 gegen +3, 6 = βℓ auseinander: vorauseilende Uhren gehen nach.</translation>
    </message>
    <message>
        <source>About Aurivel</source>
        <translation>Über Aurivel</translation>
    </message>
    <message>
        <source>About Aurivel…</source>
        <translation>Über Aurivel…</translation>
    </message>
    <message>
        <source>About these Simulations</source>
        <translation>Über diese Simulationen</translation>
    </message>
    <message>
        <source>Ada flashes towards Bob every year; Bob moves away at 0.6 and reflects the flashes. He receives them at t = 2.5 n, every k = √((1 + β)/(1 − β)) = 2 years of his time, and the echoes return to Ada at t = 4 n, every k² = 4 years. Ada&apos;s radar event ((t₁ + t₂)/2, (t₂ − t₁)/2) = (2.5 n, 1.5 n) is Bob&apos;s actual event.</source>
        <translation>Ada sendet jedes Jahr einen Lichtblitz zu Bob; Bob entfernt sich mit 0.6 und spiegelt die Blitze. Er empfängt sie bei t = 2.5 n, alle k = √((1 + β)/(1 − β)) = 2 Jahre seiner Zeit, und die Echos kehren bei t = 4 n zu Ada zurück, alle k² = 4 Jahre. Adas Radar-Ereignis ((t₁ + t₂)/2, (t₂ − t₁)/2) = (2.5 n, 1.5 n) ist Bobs tatsächliches Ereignis.</translation>
    </message>
    <message>
        <source>Ada stays at home; Ben travels at 0.8 for 3 years of his time, turns and comes back at 0.8. Both flash a light signal every year of their own time. Ben is back at (10, 0) after 6 years of his time, Ada after 10 of hers. View from Ben&apos;s rest frame and move the time slider across his turn: on his line of simultaneity Ada&apos;s clock jumps from 1.8 to 8.2, while the clock he sees (switch on &quot;What the selected body sees&quot;) only changes its rate from 1/3 to 3.</source>
        <translation>Ada bleibt zu Hause; Ben reist 3 Jahre seiner Zeit mit 0.8, kehrt um und kommt mit 0.8 zurück. Beide senden in jedem Jahr ihrer eigenen Zeit ein Lichtsignal. Ben ist nach 6 Jahren seiner Zeit wieder bei (10, 0), Ada nach 10 der ihren. Aus Bens Ruhesystem gesehen und mit dem Zeitregler über seine Umkehr: auf seiner Gleichzeitigkeitslinie springt Adas Uhr von 1.8 auf 8.2, während die Uhr, die er sieht (&quot;Was der gewählte Körper sieht&quot; einschalten), nur ihren Gang von 1/3 auf 3 ändert.</translation>
    </message>
    <message>
        <source>Add body</source>
        <translation>Körper +</translation>
    </message>
    <message>
        <source>Add event</source>
        <translation>Ereignis +</translation>
    </message>
    <message>
        <source>Add rod</source>
        <translation>Stab +</translation>
    </message>
    <message>
        <source>Add signal</source>
        <translation>Signal +</translation>
    </message>
    <message>
        <source>Adding velocities</source>
        <translation>Addition von Geschwindigkeiten</translation>
    </message>
    <message>
        <source>Ahead, across, behind</source>
        <translation>Vorn, quer, hinten</translation>
    </message>
    <message>
        <source>Alpha particle</source>
        <translation>Alphateilchen</translation>
    </message>
    <message>
        <source>Alpha particle: relativistic and classic energy</source>
        <translation>Alphateilchen: relativistische und klassische Energie</translation>
    </message>
    <message>
        <source>Alpha particle: relativistic and classic momentum</source>
        <translation>Alphateilchen: relativistischer und klassischer Impuls</translation>
    </message>
    <message>
        <source>An empty scene: add bodies, rods, events and light signals with the buttons below the objects table.</source>
        <translation>Eine leere Szene: Körper, Stäbe, Ereignisse und Lichtsignale mit den Knöpfen unter der Objekttabelle hinzufügen.</translation>
    </message>
    <message>
        <source>An event has no velocity</source>
        <translation>Ein Ereignis hat keine Geschwindigkeit</translation>
    </message>
    <message>
        <source>Angle of the ct′ axis, atan β :</source>
        <translation>Winkel der ct′-Achse, atan β :</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Aurivel - %1</source>
        <translation>Aurivel - %1</translation>
    </message>
    <message>
        <source>Aurivel - Special Relativity</source>
        <translation>Aurivel - Spezielle Relativitätstheorie</translation>
    </message>
    <message>
        <source>Aurivel - Special Relativity  - Home</source>
        <translation>Aurivel - Spezielle Relativitätstheorie  - Start</translation>
    </message>
    <message>
        <source>Aurivel - Special Relativity - Classic and Relativistic Dopplereffects</source>
        <translation>Aurivel - Spezielle Relativitätstheorie - Klassischer und relativistischer Dopplereffekt</translation>
    </message>
    <message>
        <source>Aurivel - Special Relativity - Home</source>
        <translation>Aurivel - Spezielle Relativitätstheorie - Start</translation>
    </message>
    <message>
        <source>Aurivel - Special Relativity - Lorentztransformations and hyperbolic spacetime rotations</source>
        <translation>Aurivel - Spezielle Relativitätstheorie - Lorentz-Transformationen und hyperbolische Drehungen</translation>
    </message>
    <message>
        <source>Aurivel - Special Relativity - Lorentztransformations in the Minkowski spacetime</source>
        <translation>Aurivel - Spezielle Relativitätstheorie - Lorentz-Transformationen in der Minkowski-Raumzeit</translation>
    </message>
    <message>
        <source>Aurivel - Special Relativity - Relativistic Momentum and Energy</source>
        <translation>Aurivel - Spezielle Relativitätstheorie - Relativistischer Impuls und Energie</translation>
    </message>
    <message>
        <source>Aurivel - Special Relativity - Spacetime lab: worldlines, light signals, clocks and paradoxes</source>
        <translation>Aurivel - Spezielle Relativitätstheorie - Raumzeit-Labor: Weltlinien, Lichtsignale, Uhren und Paradoxa</translation>
    </message>
    <message>
        <source>Aurivel starts in this language from its next start.</source>
        <translation>Aurivel startet ab dem nächsten Start in dieser Sprache.</translation>
    </message>
    <message>
        <source>Author: %1</source>
        <translation>Autor: %1</translation>
    </message>
    <message>
        <source>Back to mainscreen</source>
        <translation>Zurück zum Hauptbildschirm</translation>
    </message>
    <message>
        <source>Back to the start settings; undoable (Ctrl+R)</source>
        <translation>Zurück zu den Starteinstellungen; rückgängig zu machen (Strg+R)</translation>
    </message>
    <message>
        <source>Ben accelerates at 1 g (1.03 ly/y²) for 2 years of his time, brakes for 2, accelerates back for 2 and brakes for the last 2. He has aged 8 years when he is back; Ada has aged 4 sinh(2.06)/1.03 ≈ 14.99 years. The far point is at 2 (cosh 2.06 − 1)/1.03 ≈ 5.80 ly and his top speed is tanh 2.06 ≈ 0.968.</source>
        <translation>Ben beschleunigt 2 Jahre seiner Zeit mit 1 g (1.03 Lj/J²), bremst 2 Jahre, beschleunigt 2 Jahre zurück und bremst die letzten 2. Bei der Rückkehr ist er 8 Jahre gealtert, Ada 4 sinh(2.06)/1.03 ≈ 14.99 Jahre. Der fernste Punkt liegt bei 2 (cosh 2.06 − 1)/1.03 ≈ 5.80 Lj, seine höchste Geschwindigkeit ist tanh 2.06 ≈ 0.968.</translation>
    </message>
    <message>
        <source>Boost and rotation matrices</source>
        <translation>Boost- und Drehmatrizen</translation>
    </message>
    <message>
        <source>Boost: hyperbolic rotation of spacetime through φ</source>
        <translation>Boost: hyperbolische Drehung der Raumzeit um φ</translation>
    </message>
    <message>
        <source>Causality</source>
        <translation>Kausalität</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Classic 1 kg object</source>
        <translation>Klassisch: 1-kg-Objekt</translation>
    </message>
    <message>
        <source>Classic Alpha particle</source>
        <translation>Klassisch: Alphateilchen</translation>
    </message>
    <message>
        <source>Classic Electron</source>
        <translation>Klassisch: Elektron</translation>
    </message>
    <message>
        <source>Classic Neutron</source>
        <translation>Klassisch: Neutron</translation>
    </message>
    <message>
        <source>Classic Proton</source>
        <translation>Klassisch: Proton</translation>
    </message>
    <message>
        <source>Classic Sun</source>
        <translation>Klassisch: Sonne</translation>
    </message>
    <message>
        <source>Classic and relativistic Doppler effects</source>
        <translation>Klassischer und relativistischer Dopplereffekt</translation>
    </message>
    <message>
        <source>Classic kinetic energy :</source>
        <translation>Klass. kin. Energie :</translation>
    </message>
    <message>
        <source>Classic momentum :</source>
        <translation>Klassischer Impuls :</translation>
    </message>
    <message>
        <source>Classic predictions for light in an ether, f/f₀:</source>
        <translation>Klassische Vorhersagen für Licht in einem Äther, f/f₀:</translation>
    </message>
    <message>
        <source>Clocks at rest</source>
        <translation>Ruhende Uhren</translation>
    </message>
    <message>
        <source>Scene of the lesson</source>
        <translation>Szene der Lektion</translation>
    </message>
    <message>
        <source>in S</source>
        <translation>in S</translation>
    </message>
    <message>
        <source>in the viewing frame</source>
        <translation>im gezeigten System</translation>
    </message>
    <message>
        <source>In the viewing frame the clocks agree along the now line; in S they differ by β per unit</source>
        <translation>Im gezeigten System zeigen die Uhren längs der Jetzt-Linie dieselbe Zeit; in S unterscheiden sie sich um β je Einheit</translation>
    </message>
    <message>
        <source>Close the explanation (Esc)</source>
        <translation>Erklärung schließen (Esc)</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Contact form</source>
        <translation>Kontaktformular</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Copy values</source>
        <translation>Werte kopieren</translation>
    </message>
    <message>
        <source>DeBroglie frequency and wavelength 1 kg object</source>
        <translation>De-Broglie-Frequenz und -Wellenlänge 1-kg-Objekt</translation>
    </message>
    <message>
        <source>DeBroglie frequency and wavelength Alpha particle</source>
        <translation>De-Broglie-Frequenz und -Wellenlänge Alphateilchen</translation>
    </message>
    <message>
        <source>DeBroglie frequency and wavelength Electron</source>
        <translation>De-Broglie-Frequenz und -Wellenlänge Elektron</translation>
    </message>
    <message>
        <source>DeBroglie frequency and wavelength Neutron</source>
        <translation>De-Broglie-Frequenz und -Wellenlänge Neutron</translation>
    </message>
    <message>
        <source>DeBroglie frequency and wavelength Proton</source>
        <translation>De-Broglie-Frequenz und -Wellenlänge Proton</translation>
    </message>
    <message>
        <source>DeBroglie frequency and wavelength Sun</source>
        <translation>De-Broglie-Frequenz und -Wellenlänge Sonne</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Double-click or press Enter to type a value; Enter applies it, Esc restores</source>
        <translation>Doppelklick oder Eingabe, um einen Wert einzutippen; Eingabe übernimmt ihn, Esc stellt zurück</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Electron</source>
        <translation>Elektron</translation>
    </message>
    <message>
        <source>Electron: relativistic and classic energy</source>
        <translation>Elektron: relativistische und klassische Energie</translation>
    </message>
    <message>
        <source>Electron: relativistic and classic momentum</source>
        <translation>Elektron: relativistischer und klassischer Impuls</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Energie in eV</source>
        <translation>Energie in eV</translation>
    </message>
    <message>
        <source>Energy Unit Conversion</source>
        <translation>Energieeinheiten</translation>
    </message>
    <message>
        <source>Energy in Joule</source>
        <translation>Energie in Joule</translation>
    </message>
    <message>
        <source>Energy in MeV</source>
        <translation>Energie in MeV</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Event E (drag it, or Tab to it and use the arrow keys)</source>
        <translation>Ereignis E (ziehen, oder mit Tab wählen und Pfeiltasten)</translation>
    </message>
    <message>
        <source>Events Coordinates P &amp;&amp; Q  (drag to move)</source>
        <translation>Koordinaten der Ereignisse P &amp;&amp; Q  (ziehen)</translation>
    </message>
    <message>
        <source>Explanation of how this simulation works</source>
        <translation>Erklärung, wie diese Simulation funktioniert</translation>
    </message>
    <message>
        <source>Explanation of how this simulation works (pdf)</source>
        <translation>Erklärung, wie diese Simulation funktioniert (PDF)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Flashes need a direction.</source>
        <translation>Blitze brauchen eine Richtung.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Four events: O (0, 0), A (3, 1), B (1, 3) and C (2, 2), with their light cones. Move the β slider of S′: for β &gt; 1/3 (0.34 is the slider&apos;s first such step) B happens before O. A lies inside O&apos;s future light cone and C on it: they come after O in every frame.</source>
        <translation>Vier Ereignisse: O (0, 0), A (3, 1), B (1, 3) und C (2, 2), mit ihren Lichtkegeln. Den β-Regler von S′ bewegen: für β &gt; 1/3 (0.34 ist der erste solche Schritt des Reglers) geschieht B vor O. A liegt im Zukunftslichtkegel von O und C auf ihm: sie kommen in jedem System nach O.</translation>
    </message>
    <message>
        <source>Frequency :</source>
        <translation>Frequenz :</translation>
    </message>
    <message>
        <source>Frequency and wavelength of the Photon</source>
        <translation>Frequenz und Wellenlänge des Photons</translation>
    </message>
    <message>
        <source>Frequency photon in THz</source>
        <translation>Frequenz des Photons in THz</translation>
    </message>
    <message>
        <source>Galilean sum β₁ + β₂ :</source>
        <translation>Galilei-Summe β₁ + β₂ :</translation>
    </message>
    <message>
        <source>Graph selection</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Hyperbolae</source>
        <translation>Hyperbeln</translation>
    </message>
    <message>
        <source>Hyperbolic angle of E :</source>
        <translation>Hyperbolischer Winkel von E :</translation>
    </message>
    <message>
        <source>IR</source>
        <translation>IR</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>Etappen</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Lizenz: %1</translation>
    </message>
    <message>
        <source>Light (relativistic)</source>
        <translation>Licht (relativistisch)</translation>
    </message>
    <message>
        <source>Light clock along the motion</source>
        <translation>Lichtuhr längs der Bewegung</translation>
    </message>
    <message>
        <source>Light cones of the selected events</source>
        <translation>Lichtkegel der gewählten Ereignisse</translation>
    </message>
    <message>
        <source>Light has no other speed</source>
        <translation>Licht hat keine andere Geschwindigkeit</translation>
    </message>
    <message>
        <source>Light-like</source>
        <translation>lichtartig</translation>
    </message>
    <message>
        <source>Light: f/f₀ against the observer's angle θ</source>
        <translation>Licht: f/f₀ über dem Winkel θ des Beobachters</translation>
    </message>
    <message>
        <source>Light: f/f₀ ahead (rising) and behind (falling)</source>
        <translation>Licht: f/f₀ vorn (steigend) und hinten (fallend)</translation>
    </message>
    <message>
        <source>Lightning and the train</source>
        <translation>Blitze und der Zug</translation>
    </message>
    <message>
        <source>Lorentz Factor, γ : </source>
        <translation>Lorentz-Faktor, γ : </translation>
    </message>
    <message>
        <source>Lorentz Transformation</source>
        <translation>Lorentz-Transformation</translation>
    </message>
    <message>
        <source>Lorentz Transformation Matrices</source>
        <translation>Lorentz-Matrizen</translation>
    </message>
    <message>
        <source>Lorentz boosts as hyperbolic rotations of spacetime</source>
        <translation>Lorentz-Boosts als hyperbolische Drehungen der Raumzeit</translation>
    </message>
    <message>
        <source>Lorentz transformations in the Minkowski spacetime</source>
        <translation>Lorentz-Transformationen in der Minkowski-Raumzeit</translation>
    </message>
    <message>
        <source>Mass Unit Conversion</source>
        <translation>Masseeinheiten</translation>
    </message>
    <message>
        <source>Mass in MeV/c²</source>
        <translation>Masse in MeV/c²</translation>
    </message>
    <message>
        <source>Mass in kg</source>
        <translation>Masse in kg</translation>
    </message>
    <message>
        <source>Minkowski diagram in the frame of %1</source>
        <translation>Minkowski-Diagramm im System von %1</translation>
    </message>
    <message>
        <source>Momentum in kg*m/s</source>
        <translation>Impuls in kg*m/s</translation>
    </message>
    <message>
        <source>Momentum in kg*m/s   * 10²¹</source>
        <translation>Impuls in kg*m/s   * 10²¹</translation>
    </message>
    <message>
        <source>Momentum in kg*m/s   * 10²⁷</source>
        <translation>Impuls in kg*m/s   * 10²⁷</translation>
    </message>
    <message>
        <source>Momentum in kg*m/s   * 10¹⁸</source>
        <translation>Impuls in kg*m/s   * 10¹⁸</translation>
    </message>
    <message>
        <source>Momentum in kg*m/s   * 1e21</source>
        <translation>Impuls in kg*m/s   * 1e21</translation>
    </message>
    <message>
        <source>Move E with the boost</source>
        <translation>E mit dem Boost bewegen</translation>
    </message>
    <message>
        <source>Movig Frame S′</source>
        <translation>Bewegtes System S′</translation>
    </message>
    <message>
        <source>Moving Frame S′ - Δs′²</source>
        <translation>Bewegt S′ - Δs′²</translation>
    </message>
    <message>
        <source>Muons reach the ground</source>
        <translation>Myonen erreichen den Boden</translation>
    </message>
    <message>
        <source>Neutron</source>
        <translation>Neutron</translation>
    </message>
    <message>
        <source>Neutron: relativistic and classic energy</source>
        <translation>Neutron: relativistische und klassische Energie</translation>
    </message>
    <message>
        <source>Neutron: relativistic and classic momentum</source>
        <translation>Neutron: relativistischer und klassischer Impuls</translation>
    </message>
    <message>
        <source>Not saved: %1.</source>
        <translation>Nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>Now :</source>
        <translation>Jetzt :</translation>
    </message>
    <message>
        <source>Now in the frame of %1</source>
        <translation>Jetzt im System von %1</translation>
    </message>
    <message>
        <source>Numerical Values</source>
        <translation>Zahlenwerte</translation>
    </message>
    <message>
        <source>O=O′</source>
        <translation>O=O′</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Observer</source>
        <translation>Beobachter</translation>
    </message>
    <message>
        <source>Only the last leg may run to the edge.</source>
        <translation>Nur der letzte Abschnitt darf bis zum Rand reichen.</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>P - O :</source>
        <translation>P - O :</translation>
    </message>
    <message>
        <source>P - Q :</source>
        <translation>P - Q :</translation>
    </message>
    <message>
        <source>P :</source>
        <translation>P :</translation>
    </message>
    <message>
        <source>PDF in Dutch</source>
        <translation>PDF auf Niederländisch</translation>
    </message>
    <message>
        <source>PDF in Englisch</source>
        <translation>PDF auf Englisch</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>PNG image, twice the size (*.png)</source>
        <translation>PNG-Bild, doppelte Größe (*.png)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Photon</source>
        <translation>Photon</translation>
    </message>
    <message>
        <source>Photon: relativistic energy</source>
        <translation>Photon: relativistische Energie</translation>
    </message>
    <message>
        <source>Photon: relativistic momentum</source>
        <translation>Photon: relativistischer Impuls</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pole and barn</source>
        <translation>Stange und Scheune</translation>
    </message>
    <message>
        <source>Proper-time ticks</source>
        <translation>Eigenzeit-Marken</translation>
    </message>
    <message>
        <source>Proton</source>
        <translation>Proton</translation>
    </message>
    <message>
        <source>Proton: relativistic and classic energy</source>
        <translation>Proton: relativistische und klassische Energie</translation>
    </message>
    <message>
        <source>Proton: relativistic and classic momentum</source>
        <translation>Proton: relativistischer und klassischer Impuls</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Q - O :</source>
        <translation>Q - O :</translation>
    </message>
    <message>
        <source>Q :</source>
        <translation>Q :</translation>
    </message>
    <message>
        <source>Qt %1 (built with %2), QCustomPlot %3</source>
        <translation>Qt %1 (erstellt mit %2), QCustomPlot %3</translation>
    </message>
    <message>
        <source>R(θ), θ = φ</source>
        <translation>R(θ), θ = φ</translation>
    </message>
    <message>
        <source>Radar and the k-factor</source>
        <translation>Radar und der k-Faktor</translation>
    </message>
    <message>
        <source>Rapidity of S′ relative to S</source>
        <translation>Rapidität von S′ gegenüber S</translation>
    </message>
    <message>
        <source>Rapidity φ :</source>
        <translation>Rapidität φ :</translation>
    </message>
    <message>
        <source>Rapidity φ₂ :</source>
        <translation>Rapidität φ₂ :</translation>
    </message>
    <message>
        <source>Readouts of the selection</source>
        <translation>Werte der Auswahl</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo the change undone last (Ctrl+Shift+Z)</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederholen (Strg+Umschalt+Z)</translation>
    </message>
    <message>
        <source>Relative Velocity, β :</source>
        <translation>Relativgeschw., β :</translation>
    </message>
    <message>
        <source>Relativistic 1 kg object</source>
        <translation>Relativistisch: 1-kg-Objekt</translation>
    </message>
    <message>
        <source>Relativistic Alpha particle</source>
        <translation>Relativistisch: Alphateilchen</translation>
    </message>
    <message>
        <source>Relativistic Electron</source>
        <translation>Relativistisch: Elektron</translation>
    </message>
    <message>
        <source>Relativistic Neutron</source>
        <translation>Relativistisch: Neutron</translation>
    </message>
    <message>
        <source>Relativistic Proton</source>
        <translation>Relativistisch: Proton</translation>
    </message>
    <message>
        <source>Relativistic Sun</source>
        <translation>Relativistisch: Sonne</translation>
    </message>
    <message>
        <source>Relativistic kinetic energy</source>
        <translation>Relativ. kinetische Energie</translation>
    </message>
    <message>
        <source>Relativistic kinetic energy :</source>
        <translation>Relativ. kin. Energie :</translation>
    </message>
    <message>
        <source>Relativistic momentum</source>
        <translation>Relativistischer Impuls</translation>
    </message>
    <message>
        <source>Relativistic momentum :</source>
        <translation>Relativ. Impuls :</translation>
    </message>
    <message>
        <source>Relativistic momentum and energy</source>
        <translation>Relativistischer Impuls und Energie</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Rest Frame S</source>
        <translation>Ruhesystem S</translation>
    </message>
    <message>
        <source>Rest Frame S - Δs²</source>
        <translation>Ruhesystem S - Δs²</translation>
    </message>
    <message>
        <source>Rest frame of the body</source>
        <translation>Ruhesystem des Körpers</translation>
    </message>
    <message>
        <source>Rest frame of the rod</source>
        <translation>Ruhesystem des Stabes</translation>
    </message>
    <message>
        <source>Rocket A leaves the Earth at 0.6; at A&apos;s τ = 1 rocket B is launched from A at 0.6 relative to A. In S that is (0.6 + 0.6)/(1 + 0.36) = 15/17 ≈ 0.882, not 1.2, so B is entered at 15/17. View from A&apos;s rest frame: the Earth moves at −0.6 and B at +0.6.</source>
        <translation>Rakete A verlässt die Erde mit 0.6; bei As τ = 1 startet Rakete B von A mit 0.6 relativ zu A. In S ist das (0.6 + 0.6)/(1 + 0.36) = 15/17 ≈ 0.882, nicht 1.2, daher ist B mit 15/17 eingetragen. Aus As Ruhesystem: die Erde bewegt sich mit −0.6 und B mit +0.6.</translation>
    </message>
    <message>
        <source>Rotation of the plane through θ = φ</source>
        <translation>Drehung der Ebene um θ = φ</translation>
    </message>
    <message>
        <source>Runs the now time at the chosen speed (Space in the diagram)</source>
        <translation>Lässt die Jetzt-Zeit mit dem gewählten Tempo laufen (Leertaste im Diagramm)</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Export image…</source>
        <translation>Bild exportieren…</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Szenario</translation>
    </message>
    <message>
        <source>Second boost: S″ relative to S′</source>
        <translation>Zweiter Boost: S″ gegenüber S′</translation>
    </message>
    <message>
        <source>Select an object in the table first</source>
        <translation>Zuerst ein Objekt in der Tabelle wählen</translation>
    </message>
    <message>
        <source>Select object for graph</source>
        <translation>Objekt für das Diagramm</translation>
    </message>
    <message>
        <source>Selected frequency</source>
        <translation>Gewählte Frequenz</translation>
    </message>
    <message>
        <source>Selected speed</source>
        <translation>Gewählte Geschwindigkeit</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Show/hide the invariant hyperbolae through P and Q (Ctrl+H)</source>
        <translation>Die invarianten Hyperbeln durch P und Q ein-/ausblenden (Strg+H)</translation>
    </message>
    <message>
        <source>Show/hide the lines from P and Q to the S′ axes (Ctrl+L)</source>
        <translation>Die Linien von P und Q zu den S′-Achsen ein-/ausblenden (Strg+L)</translation>
    </message>
    <message>
        <source>Simulations and models to choose (only in red are yet available)</source>
        <translation>Simulationen und Modelle zur Auswahl (nur die roten sind schon verfügbar)</translation>
    </message>
    <message>
        <source>Simultaneity of the selected body</source>
        <translation>Gleichzeitigkeit des gewählten Körpers</translation>
    </message>
    <message>
        <source>Sound in still air (classic)</source>
        <translation>Schall in ruhender Luft (klassisch)</translation>
    </message>
    <message>
        <source>Sound: f/f₀ against the observer's angle θ</source>
        <translation>Schall: f/f₀ über dem Winkel θ des Beobachters</translation>
    </message>
    <message>
        <source>Sound: f/f₀ ahead (rising) and behind (falling)</source>
        <translation>Schall: f/f₀ vorn (steigend) und hinten (fallend)</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Space-like</source>
        <translation>raumartig</translation>
    </message>
    <message>
        <source>Spacelike - Elsewhere</source>
        <translation>Raumartig - Anderswo</translation>
    </message>
    <message>
        <source>Spacetime intervals:    Δs² = -(cΔt)² + Δx²</source>
        <translation>Raumzeit-Intervalle:    Δs² = -(cΔt)² + Δx²</translation>
    </message>
    <message>
        <source>Special Relativity</source>
        <translation>Spezielle Relativitätstheorie</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Tempo :</translation>
    </message>
    <message>
        <source>Speed of the 1 kg object</source>
        <translation>Geschwindigkeit des 1-kg-Objekts</translation>
    </message>
    <message>
        <source>Speed of the Alpha particle</source>
        <translation>Geschwindigkeit des Alphateilchens</translation>
    </message>
    <message>
        <source>Speed of the Electron</source>
        <translation>Geschwindigkeit des Elektrons</translation>
    </message>
    <message>
        <source>Speed of the Neutron</source>
        <translation>Geschwindigkeit des Neutrons</translation>
    </message>
    <message>
        <source>Speed of the Photon</source>
        <translation>Geschwindigkeit des Photons</translation>
    </message>
    <message>
        <source>Speed of the Proton</source>
        <translation>Geschwindigkeit des Protons</translation>
    </message>
    <message>
        <source>Speed of the Sun</source>
        <translation>Geschwindigkeit der Sonne</translation>
    </message>
    <message>
        <source>Speed ​​of 1 kg object as a fraction of the speed of light (c)</source>
        <translation>Geschwindigkeit des 1-kg-Objekts als Bruchteil der Lichtgeschwindigkeit (c)</translation>
    </message>
    <message>
        <source>Speed ​​of the Sun as a fraction of the speed of light (c)</source>
        <translation>Geschwindigkeit der Sonne als Bruchteil der Lichtgeschwindigkeit (c)</translation>
    </message>
    <message>
        <source>Speed ​​of the alpha particle as a fraction of the speed of light (c)</source>
        <translation>Geschwindigkeit des Alphateilchens als Bruchteil der Lichtgeschwindigkeit (c)</translation>
    </message>
    <message>
        <source>Speed ​​of the electron as a fraction of the speed of light (c)</source>
        <translation>Geschwindigkeit des Elektrons als Bruchteil der Lichtgeschwindigkeit (c)</translation>
    </message>
    <message>
        <source>Speed ​​of the neutron as a fraction of the speed of light (c)</source>
        <translation>Geschwindigkeit des Neutrons als Bruchteil der Lichtgeschwindigkeit (c)</translation>
    </message>
    <message>
        <source>Speed ​​of the proton as a fraction of the speed of light (c)</source>
        <translation>Geschwindigkeit des Protons als Bruchteil der Lichtgeschwindigkeit (c)</translation>
    </message>
    <message>
        <source>Sun: relativistic and classic energy</source>
        <translation>Sonne: relativistische und klassische Energie</translation>
    </message>
    <message>
        <source>Sun: relativistic and classic momentum</source>
        <translation>Sonne: relativistischer und klassischer Impuls</translation>
    </message>
    <message>
        <source>Supporting theory</source>
        <translation>Theorie dazu</translation>
    </message>
    <message>
        <source>Symbolic Form</source>
        <translation>Symbolische Form</translation>
    </message>
    <message>
        <source>S′</source>
        <translation>S′</translation>
    </message>
    <message>
        <source>S′ Projection Lines</source>
        <translation>S′-Projektionslinien</translation>
    </message>
    <message>
        <source>S′, β :</source>
        <translation>S′, β :</translation>
    </message>
    <message>
        <source>S″</source>
        <translation>S″</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Die Sonne</translation>
    </message>
    <message>
        <source>The Sun: relativistic and classic momentum</source>
        <translation>Die Sonne: relativistischer und klassischer Impuls</translation>
    </message>
    <message>
        <source>The body does not exist at that proper time.</source>
        <translation>Der Körper existiert zu dieser Eigenzeit nicht.</translation>
    </message>
    <message>
        <source>The clock's tick must be greater than 0.</source>
        <translation>Der Takt der Uhr muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>The clock's ticks or flashes are too close together.</source>
        <translation>Die Takte oder Blitze der Uhr liegen zu dicht beieinander.</translation>
    </message>
    <message>
        <source>The document %1 could not be opened (no browser or no network?). Its explanation follows here.</source>
        <translation>Das Dokument %1 ließ sich nicht öffnen (kein Browser oder kein Netz?). Die Erklärung folgt hier.</translation>
    </message>
    <message>
        <source>The duration must be greater than 0.</source>
        <translation>Die Dauer muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>The full text, with figures, as a PDF document on the website:</source>
        <translation>Der vollständige Text mit Abbildungen als PDF-Dokument auf der Website:</translation>
    </message>
    <message>
        <source>The horizon of an accelerating rocket</source>
        <translation>Der Horizont einer beschleunigten Rakete</translation>
    </message>
    <message>
        <source>The length must be greater than 0.</source>
        <translation>Die Länge muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>The rapidity would exceed 10 (β within 4e-9 of 1).</source>
        <translation>Die Rapidität würde 10 überschreiten (β weniger als 4e-9 unter 1).</translation>
    </message>
    <message>
        <source>The rocket accelerates at 1 ly/y² for all time; its worldline is x² − t² = 1. The observer at x = 0 sends light signals towards it at t = −0.5 and t = 0.5. The first reaches the rocket at (0.75, 1.25), at its τ = 2 + ln 2; the second never does. The light line t = x is the rocket&apos;s horizon: nothing sent from beyond it ever catches up.</source>
        <translation>Die Rakete beschleunigt für alle Zeit mit 1 Lj/J²; ihre Weltlinie ist x² − t² = 1. Der Beobachter bei x = 0 sendet ihr Lichtsignale bei t = −0.5 und t = 0.5 nach. Das erste erreicht die Rakete bei (0.75, 1.25), bei ihrem τ = 2 + ln 2; das zweite nie. Die Lichtlinie t = x ist der Horizont der Rakete: nichts, was jenseits davon gesendet wird, holt sie je ein.</translation>
    </message>
    <message>
        <source>The spacetime lab: worldlines, light signals, clocks and frames</source>
        <translation>Das Raumzeit-Labor: Weltlinien, Lichtsignale, Uhren und Bezugssysteme</translation>
    </message>
    <message>
        <source>The span must run from a smaller to a larger value in t and in x.</source>
        <translation>Der Bereich muss in t und in x von einem kleineren zu einem größeren Wert reichen.</translation>
    </message>
    <message>
        <source>The speed must be below the speed of light: |β| &lt; 1.</source>
        <translation>Die Geschwindigkeit muss unter der Lichtgeschwindigkeit liegen: |β| &lt; 1.</translation>
    </message>
    <message>
        <source>The time between flashes must be greater than 0.</source>
        <translation>Die Zeit zwischen den Blitzen muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>The value must be a finite number.</source>
        <translation>Der Wert muss eine endliche Zahl sein.</translation>
    </message>
    <message>
        <source>There is no such body.</source>
        <translation>Diesen Körper gibt es nicht.</translation>
    </message>
    <message>
        <source>There is no such rod.</source>
        <translation>Diesen Stab gibt es nicht.</translation>
    </message>
    <message>
        <source>This menu provides access to several interactive simulations</source>
        <translation>Dieses Menü öffnet mehrere interaktive Simulationen,</translation>
    </message>
    <message>
        <source>This signal starts on a body</source>
        <translation>Dieses Signal beginnt an einem Körper</translation>
    </message>
    <message>
        <source>This summary serves as a practical starting point or a </source>
        <translation>Die Zusammenfassung ist ein praktischer Einstieg oder </translation>
    </message>
    <message>
        <source>Time-like</source>
        <translation>zeitartig</translation>
    </message>
    <message>
        <source>Timelike - The Future</source>
        <translation>Zeitartig - Die Zukunft</translation>
    </message>
    <message>
        <source>Timelike - The Past</source>
        <translation>Zeitartig - Die Vergangenheit</translation>
    </message>
    <message>
        <source>Toggle for show/hide Lorentz Transformation Matrices </source>
        <translation>Lorentz-Matrizen ein-/ausblenden </translation>
    </message>
    <message>
        <source>Toggle for show/hide used constants</source>
        <translation>Verwendete Konstanten ein-/ausblenden</translation>
    </message>
    <message>
        <source>Twin paradox</source>
        <translation>Zwillingsparadoxon</translation>
    </message>
    <message>
        <source>Twin paradox at 1 g</source>
        <translation>Zwillingsparadoxon bei 1 g</translation>
    </message>
    <message>
        <source>Two light clocks of the same proper length 1 ls: one at rest, one moving at 0.6 along its length. The clock at rest ticks every 2 s. The moving one is 0.8 ls long and ticks every 2.5 s in S: 2 s forward, 0.5 s back. Without the length contraction the tick would take 2γ² = 3.125 s.</source>
        <translation>Zwei Lichtuhren derselben Eigenlänge 1 Ls: eine ruht, eine bewegt sich mit 0.6 längs ihrer Länge. Die ruhende Uhr tickt alle 2 s. Die bewegte ist 0.8 Ls lang und tickt in S alle 2.5 s: 2 s hin, 0.5 s zurück. Ohne die Längenkontraktion dauerte ein Tick 2γ² = 3.125 s.</translation>
    </message>
    <message>
        <source>Type a number first</source>
        <translation>Zuerst eine Zahl eingeben</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last change (Ctrl+Z)</source>
        <translation>Die letzte Änderung rückgängig machen (Strg+Z)</translation>
    </message>
    <message>
        <source>Velocity of the Moving Frame S′</source>
        <translation>Geschwindigkeit des bewegten Systems S′</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>View from</source>
        <translation>Gesehen aus</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Welle</translation>
    </message>
    <message>
        <source>Wavelength :</source>
        <translation>Wellenlänge :</translation>
    </message>
    <message>
        <source>Waves</source>
        <translation>Wellen</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Website: %1</translation>
    </message>
    <message>
        <source>What the selected body sees</source>
        <translation>Was der gewählte Körper sieht</translation>
    </message>
    <message>
        <source>While extensive information on these topics is widely </source>
        <translation>Ausführliches zu diesen Themen finden Sie reichlich </translation>
    </message>
    <message>
        <source>While the controls are designed to be intuitive and </source>
        <translation>Die Bedienung ist intuitiv und weitgehend </translation>
    </message>
    <message>
        <source>You can reach out directly via the contact page on my </source>
        <translation>Sie erreichen mich direkt über die Kontaktseite meiner </translation>
    </message>
    <message>
        <source>You can view this concise theory here by clicking </source>
        <translation>Diese kurze Theorie öffnet sich mit einem Klick </translation>
    </message>
    <message>
        <source>Your feedback is highly valued. If you encounter</source>
        <translation>Ihre Rückmeldung ist sehr willkommen. Wenn Sie</translation>
    </message>
    <message>
        <source>a link for the Dutch or English version (pdf).  </source>
        <translation>auf die niederländische oder englische Fassung (pdf).  </translation>
    </message>
    <message>
        <source>across (90°)</source>
        <translation>quer (90°)</translation>
    </message>
    <message>
        <source>ahead (0°)</source>
        <translation>vorn (0°)</translation>
    </message>
    <message>
        <source>ahead (180°)</source>
        <translation>vorn (180°)</translation>
    </message>
    <message>
        <source>any bugs, have suggestions for new features, or wish</source>
        <translation>Fehler finden, Ideen für Neues haben oder etwas</translation>
    </message>
    <message>
        <source>available online or through AI, I have summarized the</source>
        <translation>im Netz oder über KI; ich habe die wichtigsten</translation>
    </message>
    <message>
        <source>behind (0°)</source>
        <translation>hinten (0°)</translation>
    </message>
    <message>
        <source>behind (180°)</source>
        <translation>hinten (180°)</translation>
    </message>
    <message>
        <source>body</source>
        <translation>Körper</translation>
    </message>
    <message>
        <source>classic, observer moving</source>
        <translation>klassisch, Beobachter bewegt</translation>
    </message>
    <message>
        <source>classic, source moving</source>
        <translation>klassisch, Quelle bewegt</translation>
    </message>
    <message>
        <source>clicking contact on the right. </source>
        <translation>mit einem Klick auf Kontakt rechts. </translation>
    </message>
    <message>
        <source>colour seen</source>
        <translation>gesehene Farbe</translation>
    </message>
    <message>
        <source>concise supplement, helping you to quickly grasp the </source>
        <translation>eine knappe Ergänzung, mit der Sie die Grundideen </translation>
    </message>
    <message>
        <source>ct</source>
        <translation>ct</translation>
    </message>
    <message>
        <source>ct :</source>
        <translation>ct :</translation>
    </message>
    <message>
        <source>ct in S :</source>
        <translation>ct in S :</translation>
    </message>
    <message>
        <source>ct′</source>
        <translation>ct′</translation>
    </message>
    <message>
        <source>designed to bring the laws of physics to life. </source>
        <translation>die die Gesetze der Physik lebendig machen. </translation>
    </message>
    <message>
        <source>emitted frequency f₀</source>
        <translation>Sendefrequenz f₀</translation>
    </message>
    <message>
        <source>emitted wavelength λ₀</source>
        <translation>Sendewellenlänge λ₀</translation>
    </message>
    <message>
        <source>essential concepts behind the simulations.</source>
        <translation>hinter den Simulationen schnell erfassen.</translation>
    </message>
    <message>
        <source>event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>f/f₀</source>
        <translation>f/f₀</translation>
    </message>
    <message>
        <source>frequency f at θ</source>
        <translation>Frequenz f bei θ</translation>
    </message>
    <message>
        <source>key principles with a specific focus on these interactive</source>
        <translation>Grundlagen zusammengefasst, mit Blick auf diese</translation>
    </message>
    <message>
        <source>mechanics is available within each individual simulation.</source>
        <translation>Zusammenhänge gibt es in jeder einzelnen Simulation.</translation>
    </message>
    <message>
        <source>models. </source>
        <translation>interaktiven Modelle. </translation>
    </message>
    <message>
        <source>observer</source>
        <translation>Beobachter</translation>
    </message>
    <message>
        <source>observer moving</source>
        <translation>Beobachter bewegt</translation>
    </message>
    <message>
        <source>red shift z = λ/λ₀ − 1</source>
        <translation>Rotverschiebung z = λ/λ₀ − 1</translation>
    </message>
    <message>
        <source>relativistic</source>
        <translation>relativistisch</translation>
    </message>
    <message>
        <source>relativistic, ahead</source>
        <translation>relativistisch, vorn</translation>
    </message>
    <message>
        <source>relativistic, behind</source>
        <translation>relativistisch, hinten</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>Stab</translation>
    </message>
    <message>
        <source>self-explanatory, a brief explanation of the specific </source>
        <translation>selbsterklärend; eine kurze Erklärung der jeweiligen </translation>
    </message>
    <message>
        <source>signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>source moving</source>
        <translation>Quelle bewegt</translation>
    </message>
    <message>
        <source>source moving, ahead</source>
        <translation>Quelle bewegt, vorn</translation>
    </message>
    <message>
        <source>source moving, behind</source>
        <translation>Quelle bewegt, hinten</translation>
    </message>
    <message>
        <source>s² = x² − (ct)² :</source>
        <translation>s² = x² − (ct)² :</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>to share a general comment, please let me know. </source>
        <translation>anderes sagen möchten, lassen Sie es mich wissen. </translation>
    </message>
    <message>
        <source>t′=1</source>
        <translation>t′=1</translation>
    </message>
    <message>
        <source>t′=2</source>
        <translation>t′=2</translation>
    </message>
    <message>
        <source>v :</source>
        <translation>v :</translation>
    </message>
    <message>
        <source>v=-c</source>
        <translation>v=-c</translation>
    </message>
    <message>
        <source>v=c</source>
        <translation>v=c</translation>
    </message>
    <message>
        <source>wavelength λ at θ</source>
        <translation>Wellenlänge λ bei θ</translation>
    </message>
    <message>
        <source>website (%1/contact/), </source>
        <translation>Website (%1/contact/), </translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>x :</source>
        <translation>x :</translation>
    </message>
    <message>
        <source>x in S :</source>
        <translation>x in S :</translation>
    </message>
    <message>
        <source>x′</source>
        <translation>x′</translation>
    </message>
    <message>
        <source>x′=1</source>
        <translation>x′=1</translation>
    </message>
    <message>
        <source>x′=2</source>
        <translation>x′=2</translation>
    </message>
    <message>
        <source>x′=−1</source>
        <translation>x′=−1</translation>
    </message>
    <message>
        <source>x′=−2</source>
        <translation>x′=−2</translation>
    </message>
    <message>
        <source>Δct :</source>
        <translation>Δct :</translation>
    </message>
    <message>
        <source>Δs² :</source>
        <translation>Δs² :</translation>
    </message>
    <message>
        <source>Δx :</source>
        <translation>Δx :</translation>
    </message>
    <message>
        <source>Λ : S → S′</source>
        <translation>Λ : S → S′</translation>
    </message>
    <message>
        <source>Λ(φ) : S → S′</source>
        <translation>Λ(φ) : S → S′</translation>
    </message>
    <message>
        <source>Λ⁻¹: S′ → S</source>
        <translation>Λ⁻¹: S′ → S</translation>
    </message>
    <message>
        <source>β = (β₁ + β₂)/(1 + β₁β₂) :</source>
        <translation>β = (β₁ + β₂)/(1 + β₁β₂) :</translation>
    </message>
    <message>
        <source>β = tanh φ :</source>
        <translation>β = tanh φ :</translation>
    </message>
    <message>
        <source>β = tanh(φ₁ + φ₂) :</source>
        <translation>β = tanh(φ₁ + φ₂) :</translation>
    </message>
    <message>
        <source>β = v/c</source>
        <translation>β = v/c</translation>
    </message>
    <message>
        <source>β = v/w</source>
        <translation>β = v/w</translation>
    </message>
    <message>
        <source>β in S :</source>
        <translation>β in S :</translation>
    </message>
    <message>
        <source>β lies between %1 and %2</source>
        <translation>β liegt zwischen %1 und %2</translation>
    </message>
    <message>
        <source>β now</source>
        <translation>β jetzt</translation>
    </message>
    <message>
        <source>βγ = sinh φ :</source>
        <translation>βγ = sinh φ :</translation>
    </message>
    <message>
        <source>β₂ = tanh φ₂ :</source>
        <translation>β₂ = tanh φ₂ :</translation>
    </message>
    <message>
        <source>γ :</source>
        <translation>γ :</translation>
    </message>
    <message>
        <source>γ = cosh φ :</source>
        <translation>γ = cosh φ :</translation>
    </message>
    <message>
        <source>θ in degrees</source>
        <translation>θ in Grad</translation>
    </message>
    <message>
        <source>θ now</source>
        <translation>θ jetzt</translation>
    </message>
    <message>
        <source>λ</source>
        <translation>λ</translation>
    </message>
    <message>
        <source>τ :</source>
        <translation>τ :</translation>
    </message>
    <message>
        <source>τ along the body :</source>
        <translation>τ entlang des Körpers :</translation>
    </message>
    <message>
        <source>φ :</source>
        <translation>φ :</translation>
    </message>
    <message>
        <source>φ₁ + φ₂ :</source>
        <translation>φ₁ + φ₂ :</translation>
    </message>
    <message>
        <source>φ₂ :</source>
        <translation>φ₂ :</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>The previous step (Page Up)</source>
        <translation>Der vorige Schritt (Bild auf)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>The next step (Page Down)</source>
        <translation>Der nächste Schritt (Bild ab)</translation>
    </message>
    <message>
        <source>Close lesson</source>
        <translation>Lektion schließen</translation>
    </message>
    <message>
        <source>Close the lesson; the screen stays as it is (Esc)</source>
        <translation>Die Lektion schließen; der Bildschirm bleibt, wie er ist (Esc)</translation>
    </message>
    <message>
        <source>step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Check the answer and show the right one (Enter)</source>
        <translation>Die Antwort prüfen und die richtige zeigen (Enter)</translation>
    </message>
    <message>
        <source>Choose an answer first</source>
        <translation>Zuerst eine Antwort wählen</translation>
    </message>
    <message>
        <source>That is not a number</source>
        <translation>Das ist keine Zahl</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Richtig: %1</translation>
    </message>
    <message>
        <source>Not quite: the answer is %1</source>
        <translation>Nicht ganz: die Antwort ist %1</translation>
    </message>
    <message>
        <source>Save lesson…</source>
        <translation>Lektion speichern…</translation>
    </message>
    <message>
        <source>Open lesson…</source>
        <translation>Lektion öffnen…</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lektionen</translation>
    </message>
    <message>
        <source>Recent lessons</source>
        <translation>Zuletzt geöffnete Lektionen</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>Not known to this version, and left out: %1</source>
        <translation>Dieser Version unbekannt und ausgelassen: %1</translation>
    </message>
    <message>
        <source>Open a simulation first: a lesson saves what a simulation shows.</source>
        <translation>Zuerst eine Simulation öffnen: eine Lektion speichert, was eine Simulation zeigt.</translation>
    </message>
    <message>
        <source>Lessons (*.aurivel)</source>
        <translation>Lektionen (*.aurivel)</translation>
    </message>
    <message>
        <source>Open lesson</source>
        <translation>Lektion öffnen</translation>
    </message>
    <message>
        <source>Save lesson</source>
        <translation>Lektion speichern</translation>
    </message>
    <message>
        <source>The momentum of a photon</source>
        <translation>Der Impuls eines Photons</translation>
    </message>
    <message>
        <source>The relativity of simultaneity</source>
        <translation>Die Relativität der Gleichzeitigkeit</translation>
    </message>
    <message>
        <source>The transverse red shift</source>
        <translation>Die transversale Rotverschiebung</translation>
    </message>
    <message>
        <source>Adding velocities by adding rapidities</source>
        <translation>Geschwindigkeiten addieren durch Addieren der Rapiditäten</translation>
    </message>
    <message>
        <source>Projector profile</source>
        <translation>Projektorprofil</translation>
    </message>
    <message>
        <source>Thicker lines, larger handles and labels, bold values for a projector (Ctrl+Shift+P)</source>
        <translation>Dickere Linien, größere Griffe und Beschriftungen, fette Werte für einen Projektor (Strg+Umschalt+P)</translation>
    </message>
    <message>
        <source>scrolls the simulation</source>
        <translation>rollt die Simulation</translation>
    </message>
    <message>
        <source>A particle with mass: its momentum γmv grows without bound as v approaches c.</source>
        <translation>Ein Teilchen mit Masse: sein Impuls γmv wächst ohne Grenze, wenn v sich c nähert.</translation>
    </message>
    <message>
        <source>A photon has no mass and still carries momentum p = E/c = hf/c: twice the frequency, twice the momentum.</source>
        <translation>Ein Photon hat keine Masse und trägt doch den Impuls p = E/c = hf/c: doppelte Frequenz, doppelter Impuls.</translation>
    </message>
    <message>
        <source>By what factor does the momentum grow when the frequency goes from 1000 to 3000?</source>
        <translation>Um welchen Faktor wächst der Impuls, wenn die Frequenz von 1000 auf 3000 steigt?</translation>
    </message>
    <message>
        <source>P and Q happen at the same time in S: both at ct = 1, four units apart.</source>
        <translation>P und Q geschehen in S gleichzeitig: beide bei ct = 1, vier Einheiten voneinander entfernt.</translation>
    </message>
    <message>
        <source>S′ moves at β = 0.6 along x. Read ct′ of P and Q in S′.</source>
        <translation>S′ bewegt sich mit β = 0.6 entlang x. Lies ct′ von P und Q in S′ ab.</translation>
    </message>
    <message>
        <source>Which event happens first in S′?</source>
        <translation>Welches Ereignis geschieht in S′ zuerst?</translation>
    </message>
    <message>
        <source>both at once</source>
        <translation>beide gleichzeitig</translation>
    </message>
    <message>
        <source>Moving the other way, P comes first. Events apart in space have no order all frames agree on.</source>
        <translation>In die andere Richtung bewegt, kommt P zuerst. Räumlich getrennte Ereignisse haben keine Reihenfolge, auf die sich alle Bezugssysteme einigen.</translation>
    </message>
    <message>
        <source>Sound: a wave that left the source straight across its motion (θ = 90°) arrives unshifted, f = f₀.</source>
        <translation>Schall: Eine Welle, die die Quelle quer zu ihrer Bewegung verlassen hat (θ = 90°), kommt unverschoben an, f = f₀.</translation>
    </message>
    <message>
        <source>Light from a source at β = 0.6, sent out straight across its motion as the observer sees it (paused: once the source moves on, θ of the wave that arrives changes).</source>
        <translation>Licht einer Quelle bei β = 0.6, vom Beobachter aus gesehen quer zu ihrer Bewegung ausgesandt (angehalten: sobald die Quelle weiterzieht, ändert sich θ der ankommenden Welle).</translation>
    </message>
    <message>
        <source>What is f/f₀ at θ = 90°?</source>
        <translation>Wie groß ist f/f₀ bei θ = 90°?</translation>
    </message>
    <message>
        <source>f/f₀ = 1/γ = 0.8 across the motion: the moving source&apos;s clock runs slow. No classic effect gives this.</source>
        <translation>f/f₀ = 1/γ = 0.8 quer zur Bewegung: Die Uhr der bewegten Quelle geht langsamer. Kein klassischer Effekt ergibt das.</translation>
    </message>
    <message>
        <source>A boost of rapidity φ = 0.69 is a speed of β = tanh 0.69 ≈ 0.6.</source>
        <translation>Ein Boost der Rapidität φ = 0.69 ist eine Geschwindigkeit von β = tanh 0.69 ≈ 0.6.</translation>
    </message>
    <message>
        <source>A second boost of φ₂ = 0.69 on top: rapidities add, φ + φ₂ = 1.38.</source>
        <translation>Ein zweiter Boost von φ₂ = 0.69 obendrauf: Rapiditäten addieren sich, φ + φ₂ = 1.38.</translation>
    </message>
    <message>
        <source>What is the speed β of the two boosts together?</source>
        <translation>Wie groß ist die Geschwindigkeit β der beiden Boosts zusammen?</translation>
    </message>
    <message>
        <source>tanh 1.38 ≈ 0.88 = (0.6 + 0.6)/(1 + 0.6 · 0.6): never above 1, however many boosts.</source>
        <translation>tanh 1.38 ≈ 0.88 = (0.6 + 0.6)/(1 + 0.6 · 0.6): nie über 1, wie viele Boosts es auch sind.</translation>
    </message>
</context>
</TS>
