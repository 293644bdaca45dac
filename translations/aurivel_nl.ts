<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>aurivel</name>
    <message>
        <source>   Classic and Relativistic Dopplereffects</source>
        <translation>   Klassiek en relativistisch dopplereffect</translation>
    </message>
    <message>
        <source>   Lorentztranformations and hyperbolic spacetime rotations</source>
        <translation>   Lorentztransformaties en hyperbolische rotaties van de ruimtetijd</translation>
    </message>
    <message>
        <source>   Lorentztranformations in the Minkowski spacetime</source>
        <translation>   Lorentztransformaties in de Minkowski-ruimtetijd</translation>
    </message>
    <message>
        <source>   Relativistic Momentum and Energy - Energy versus Mass: E = mc²</source>
        <translation>   Relativistische impuls en energie - Energie en massa: E = mc²</translation>
    </message>
    <message>
        <source>   Spacetime lab: worldlines, light signals, clocks and paradoxes</source>
        <translation>   Ruimtetijdlab: wereldlijnen, lichtsignalen, klokken en paradoxen</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1-bestand</translation>
    </message>
    <message>
        <source>%1 lies between %2 and %3</source>
        <translation>%1 ligt tussen %2 en %3</translation>
    </message>
    <message>
        <source>%1 lies from %2 up to, not including, %3</source>
        <translation>%1 ligt van %2 tot, maar niet met, %3</translation>
    </message>
    <message>
        <source>%1 steps by %2: '%3' has more decimals</source>
        <translation>%1 gaat in stappen van %2: '%3' heeft meer decimalen</translation>
    </message>
    <message>
        <source>'%1' already exists. Replace it?</source>
        <translation>'%1' bestaat al. Vervangen?</translation>
    </message>
    <message>
        <source>'%1' cannot be written: %2</source>
        <translation>'%1' kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>'%1' could not be written: %2</source>
        <translation>'%1' kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>'%1' could not be written: the image could not be made</source>
        <translation>'%1' kon niet worden geschreven: de afbeelding kon niet worden gemaakt</translation>
    </message>
    <message>
        <source>'%1' is a number out of range: %2</source>
        <translation>'%1' valt buiten het bereik: %2</translation>
    </message>
    <message>
        <source>'%1' is not a number</source>
        <translation>'%1' is geen getal</translation>
    </message>
    <message>
        <source>'%1' is typed in wide characters: type 0-9</source>
        <translation>'%1' is in brede tekens getypt: typ 0-9</translation>
    </message>
    <message>
        <source>1 kg object</source>
        <translation>Object 1 kg</translation>
    </message>
    <message>
        <source>1 kg object: relativistic and classic energy</source>
        <translation>Object van 1 kg: relativistische en klassieke energie</translation>
    </message>
    <message>
        <source>1 kg object: relativistic and classic momentum</source>
        <translation>Object van 1 kg: relativistische en klassieke impuls</translation>
    </message>
    <message>
        <source>A body needs at least one leg.</source>
        <translation>Een lichaam heeft minstens één traject nodig.</translation>
    </message>
    <message>
        <source>A muon made 50 light-µs (15 km) up falls at 0.995 c; x points upwards and 1 light-µs is about 300 m. It reaches the ground at t ≈ 50.25 µs after only ≈ 5.02 µs of its own time: 2.28 mean lives of 2.2 µs, so about 10 % survive, instead of 22.8 mean lives (about 1 in 10¹⁰). In its own frame the atmosphere is only 50/γ ≈ 4.99 light-µs thick.</source>
        <translation>Een muon ontstaat op 50 licht-µs (15 km) hoogte en valt met 0.995 c; x wijst omhoog en 1 licht-µs is ongeveer 300 m. Het bereikt de grond bij t ≈ 50.25 µs na slechts ≈ 5.02 µs van zijn eigen tijd: 2.28 gemiddelde levensduren van 2.2 µs, dus ongeveer 10 % overleeft, in plaats van 22.8 levensduren (ongeveer 1 op 10¹⁰). In zijn eigen stelsel is de atmosfeer maar 50/γ ≈ 4.99 licht-µs dik.</translation>
    </message>
    <message>
        <source>A photon always moves at c</source>
        <translation>Een foton beweegt altijd met c</translation>
    </message>
    <message>
        <source>A pole 18 m long moves at β = √3/2 (γ = 2) through a barn 10 m long. In the barn&apos;s frame the pole is 9 m long, and the entrance shuts and the exit opens both at t = 0 with the pole inside. View from the pole&apos;s rest frame: the barn is 5 m long and the exit opens 10√3 ≈ 17.3 m of light travel time before the entrance shuts. The doors close only for an instant: there are no rigid bodies.</source>
        <translation>Een paal van 18 m beweegt met β = √3/2 (γ = 2) door een schuur van 10 m. In het stelsel van de schuur is de paal 9 m lang, en de ingang sluit en de uitgang opent allebei bij t = 0, met de paal erin. Vanuit het ruststelsel van de paal: de schuur is 5 m lang en de uitgang opent 10√3 ≈ 17.3 m lichtlooptijd voordat de ingang sluit. De deuren sluiten maar een ogenblik: er bestaan geen starre lichamen.</translation>
    </message>
    <message>
        <source>A scene from a lesson.</source>
        <translation>Een scène uit een les.</translation>
    </message>
    <message>
        <source>A train 10 ls long moves at 0.6; lightning strikes its ends at (0, −4) and (0, 4). The platform observer receives both flashes at t = 4. The train observer receives the front flash at t = 2.5 (τ = 2) and the rear one at t = 10 (τ = 8). View from the train&apos;s rest frame: the front strike came first, at t′ = −3 against +3, 6 = βℓ apart: leading clocks lag.</source>
        <translation>Een trein van 10 ls rijdt met 0.6; de bliksem slaat in bij zijn uiteinden in (0, −4) en (0, 4). De waarnemer op het perron ontvangt beide flitsen bij t = 4. De waarnemer in de trein ontvangt de voorste bij t = 2.5 (τ = 2) en de achterste bij t = 10 (τ = 8). Vanuit het ruststelsel van de trein: de voorste inslag kwam eerst, bij t′ = −3 tegen +3, 6 = βℓ uit elkaar: voorlopende klokken lopen achter.</translation>
    </message>
    <message>
        <source>About Aurivel</source>
        <translation>Over Aurivel</translation>
    </message>
    <message>
        <source>About Aurivel…</source>
        <translation>Over Aurivel…</translation>
    </message>
    <message>
        <source>About these Simulations</source>
        <translation>Over deze simulaties</translation>
    </message>
    <message>
        <source>Ada flashes towards Bob every year; Bob moves away at 0.6 and reflects the flashes. He receives them at t = 2.5 n, every k = √((1 + β)/(1 − β)) = 2 years of his time, and the echoes return to Ada at t = 4 n, every k² = 4 years. Ada&apos;s radar event ((t₁ + t₂)/2, (t₂ − t₁)/2) = (2.5 n, 1.5 n) is Bob&apos;s actual event.</source>
        <translation>Ada zendt elk jaar een lichtflits naar Bob; Bob verwijdert zich met 0.6 en weerkaatst de flitsen. Hij ontvangt ze bij t = 2.5 n, elke k = √((1 + β)/(1 − β)) = 2 jaar van zijn tijd, en de echo&apos;s komen bij t = 4 n terug bij Ada, elke k² = 4 jaar. Ada&apos;s radargebeurtenis ((t₁ + t₂)/2, (t₂ − t₁)/2) = (2.5 n, 1.5 n) is Bobs werkelijke gebeurtenis.</translation>
    </message>
    <message>
        <source>Ada stays at home; Ben travels at 0.8 for 3 years of his time, turns and comes back at 0.8. Both flash a light signal every year of their own time. Ben is back at (10, 0) after 6 years of his time, Ada after 10 of hers. View from Ben&apos;s rest frame and move the time slider across his turn: on his line of simultaneity Ada&apos;s clock jumps from 1.8 to 8.2, while the clock he sees (switch on &quot;What the selected body sees&quot;) only changes its rate from 1/3 to 3.</source>
        <translation>Ada blijft thuis; Ben reist 3 jaar van zijn tijd met 0.8, keert om en komt met 0.8 terug. Beiden zenden elk jaar van hun eigen tijd een lichtsignaal. Ben is na 6 jaar van zijn tijd terug in (10, 0), Ada na 10 van de hare. Bekijk het vanuit Bens ruststelsel en beweeg de tijdschuif over zijn omkeerpunt: op zijn lijn van gelijktijdigheid springt Ada&apos;s klok van 1.8 naar 8.2, terwijl de klok die hij ziet (zet &quot;Wat het gekozen lichaam ziet&quot; aan) alleen zijn gang van 1/3 naar 3 verandert.</translation>
    </message>
    <message>
        <source>Add body</source>
        <translation>Lichaam +</translation>
    </message>
    <message>
        <source>Add event</source>
        <translation>Gebeurtenis +</translation>
    </message>
    <message>
        <source>Add rod</source>
        <translation>Staaf +</translation>
    </message>
    <message>
        <source>Add signal</source>
        <translation>Signaal +</translation>
    </message>
    <message>
        <source>Adding velocities</source>
        <translation>Snelheden optellen</translation>
    </message>
    <message>
        <source>Ahead, across, behind</source>
        <translation>Voor, dwars, achter</translation>
    </message>
    <message>
        <source>Alpha particle</source>
        <translation>Alfadeeltje</translation>
    </message>
    <message>
        <source>Alpha particle: relativistic and classic energy</source>
        <translation>Alfadeeltje: relativistische en klassieke energie</translation>
    </message>
    <message>
        <source>Alpha particle: relativistic and classic momentum</source>
        <translation>Alfadeeltje: relativistische en klassieke impuls</translation>
    </message>
    <message>
        <source>An empty scene: add bodies, rods, events and light signals with the buttons below the objects table.</source>
        <translation>Een lege scène: voeg lichamen, staven, gebeurtenissen en lichtsignalen toe met de knoppen onder de objecttabel.</translation>
    </message>
    <message>
        <source>An event has no velocity</source>
        <translation>Een gebeurtenis heeft geen snelheid</translation>
    </message>
    <message>
        <source>Angle of the ct′ axis, atan β :</source>
        <translation>Hoek van de ct′-as, atan β :</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Aurivel - %1</source>
        <translation>Aurivel - %1</translation>
    </message>
    <message>
        <source>Aurivel - Special Relativity</source>
        <translation>Aurivel - Speciale relativiteitstheorie</translation>
    </message>
    <message>
        <source>Aurivel - Special Relativity  - Home</source>
        <translation>Aurivel - Speciale relativiteitstheorie  - Start</translation>
    </message>
    <message>
        <source>Aurivel - Special Relativity - Classic and Relativistic Dopplereffects</source>
        <translation>Aurivel - Speciale relativiteitstheorie - Klassiek en relativistisch dopplereffect</translation>
    </message>
    <message>
        <source>Aurivel - Special Relativity - Home</source>
        <translation>Aurivel - Speciale relativiteitstheorie - Start</translation>
    </message>
    <message>
        <source>Aurivel - Special Relativity - Lorentztransformations and hyperbolic spacetime rotations</source>
        <translation>Aurivel - Speciale relativiteitstheorie - Lorentztransformaties en hyperbolische rotaties</translation>
    </message>
    <message>
        <source>Aurivel - Special Relativity - Lorentztransformations in the Minkowski spacetime</source>
        <translation>Aurivel - Speciale relativiteitstheorie - Lorentztransformaties in de Minkowski-ruimtetijd</translation>
    </message>
    <message>
        <source>Aurivel - Special Relativity - Relativistic Momentum and Energy</source>
        <translation>Aurivel - Speciale relativiteitstheorie - Relativistische impuls en energie</translation>
    </message>
    <message>
        <source>Aurivel - Special Relativity - Spacetime lab: worldlines, light signals, clocks and paradoxes</source>
        <translation>Aurivel - Speciale relativiteitstheorie - Ruimtetijdlab: wereldlijnen, lichtsignalen, klokken en paradoxen</translation>
    </message>
    <message>
        <source>Aurivel starts in this language from its next start.</source>
        <translation>Aurivel start vanaf de volgende keer in deze taal.</translation>
    </message>
    <message>
        <source>Author: %1</source>
        <translation>Auteur: %1</translation>
    </message>
    <message>
        <source>Back to mainscreen</source>
        <translation>Terug naar het hoofdscherm</translation>
    </message>
    <message>
        <source>Back to the start settings; undoable (Ctrl+R)</source>
        <translation>Terug naar de beginwaarden; ongedaan te maken (Ctrl+R)</translation>
    </message>
    <message>
        <source>Ben accelerates at 1 g (1.03 ly/y²) for 2 years of his time, brakes for 2, accelerates back for 2 and brakes for the last 2. He has aged 8 years when he is back; Ada has aged 4 sinh(2.06)/1.03 ≈ 14.99 years. The far point is at 2 (cosh 2.06 − 1)/1.03 ≈ 5.80 ly and his top speed is tanh 2.06 ≈ 0.968.</source>
        <translation>Ben versnelt 2 jaar van zijn tijd met 1 g (1.03 lj/j²), remt 2 jaar, versnelt 2 jaar terug en remt de laatste 2. Bij terugkomst is hij 8 jaar ouder, Ada 4 sinh(2.06)/1.03 ≈ 14.99 jaar. Het verste punt ligt op 2 (cosh 2.06 − 1)/1.03 ≈ 5.80 lj en zijn hoogste snelheid is tanh 2.06 ≈ 0.968.</translation>
    </message>
    <message>
        <source>Boost and rotation matrices</source>
        <translation>Boost- en rotatiematrices</translation>
    </message>
    <message>
        <source>Boost: hyperbolic rotation of spacetime through φ</source>
        <translation>Boost: hyperbolische rotatie van de ruimtetijd over φ</translation>
    </message>
    <message>
        <source>Causality</source>
        <translation>Causaliteit</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Grafieken</translation>
    </message>
    <message>
        <source>Classic 1 kg object</source>
        <translation>Klassiek: object van 1 kg</translation>
    </message>
    <message>
        <source>Classic Alpha particle</source>
        <translation>Klassiek: alfadeeltje</translation>
    </message>
    <message>
        <source>Classic Electron</source>
        <translation>Klassiek: elektron</translation>
    </message>
    <message>
        <source>Classic Neutron</source>
        <translation>Klassiek: neutron</translation>
    </message>
    <message>
        <source>Classic Proton</source>
        <translation>Klassiek: proton</translation>
    </message>
    <message>
        <source>Classic Sun</source>
        <translation>Klassiek: zon</translation>
    </message>
    <message>
        <source>Classic and relativistic Doppler effects</source>
        <translation>Klassiek en relativistisch dopplereffect</translation>
    </message>
    <message>
        <source>Classic kinetic energy :</source>
        <translation>Klass. kin. energie :</translation>
    </message>
    <message>
        <source>Classic momentum :</source>
        <translation>Klassieke impuls :</translation>
    </message>
    <message>
        <source>Classic predictions for light in an ether, f/f₀:</source>
        <translation>Klassieke voorspellingen voor licht in een ether, f/f₀:</translation>
    </message>
    <message>
        <source>Clocks at rest</source>
        <translation>Klokken in rust</translation>
    </message>
    <message>
        <source>Scene of the lesson</source>
        <translation>Scène uit de les</translation>
    </message>
    <message>
        <source>in S</source>
        <translation>in S</translation>
    </message>
    <message>
        <source>in the viewing frame</source>
        <translation>in het getoonde stelsel</translation>
    </message>
    <message>
        <source>In the viewing frame the clocks agree along the now line; in S they differ by β per unit</source>
        <translation>In het getoonde stelsel wijzen de klokken langs de nu-lijn dezelfde tijd aan; in S verschillen ze β per eenheid</translation>
    </message>
    <message>
        <source>Close the explanation (Esc)</source>
        <translation>Uitleg sluiten (Esc)</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Venster sluiten</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Contact form</source>
        <translation>Contactformulier</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Afbeelding kopiëren</translation>
    </message>
    <message>
        <source>Copy values</source>
        <translation>Waarden kopiëren</translation>
    </message>
    <message>
        <source>DeBroglie frequency and wavelength 1 kg object</source>
        <translation>De-Broglie-frequentie en -golflengte object van 1 kg</translation>
    </message>
    <message>
        <source>DeBroglie frequency and wavelength Alpha particle</source>
        <translation>De-Broglie-frequentie en -golflengte alfadeeltje</translation>
    </message>
    <message>
        <source>DeBroglie frequency and wavelength Electron</source>
        <translation>De-Broglie-frequentie en -golflengte elektron</translation>
    </message>
    <message>
        <source>DeBroglie frequency and wavelength Neutron</source>
        <translation>De-Broglie-frequentie en -golflengte neutron</translation>
    </message>
    <message>
        <source>DeBroglie frequency and wavelength Proton</source>
        <translation>De-Broglie-frequentie en -golflengte proton</translation>
    </message>
    <message>
        <source>DeBroglie frequency and wavelength Sun</source>
        <translation>De-Broglie-frequentie en -golflengte zon</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Double-click or press Enter to type a value; Enter applies it, Esc restores</source>
        <translation>Dubbelklik of Enter om een waarde te typen; Enter past die toe, Esc herstelt</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Electron</source>
        <translation>Elektron</translation>
    </message>
    <message>
        <source>Electron: relativistic and classic energy</source>
        <translation>Elektron: relativistische en klassieke energie</translation>
    </message>
    <message>
        <source>Electron: relativistic and classic momentum</source>
        <translation>Elektron: relativistische en klassieke impuls</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leeg</translation>
    </message>
    <message>
        <source>Energie in eV</source>
        <translation>Energie in eV</translation>
    </message>
    <message>
        <source>Energy Unit Conversion</source>
        <translation>Energie-eenheden</translation>
    </message>
    <message>
        <source>Energy in Joule</source>
        <translation>Energie in joule</translation>
    </message>
    <message>
        <source>Energy in MeV</source>
        <translation>Energie in MeV</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>Event E (drag it, or Tab to it and use the arrow keys)</source>
        <translation>Gebeurtenis E (slepen, of met Tab kiezen en pijltoetsen)</translation>
    </message>
    <message>
        <source>Events Coordinates P &amp;&amp; Q  (drag to move)</source>
        <translation>Coördinaten van de gebeurtenissen P &amp;&amp; Q  (sleep)</translation>
    </message>
    <message>
        <source>Explanation of how this simulation works</source>
        <translation>Uitleg over hoe deze simulatie werkt</translation>
    </message>
    <message>
        <source>Explanation of how this simulation works (pdf)</source>
        <translation>Uitleg over hoe deze simulatie werkt (pdf)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Flashes need a direction.</source>
        <translation>Flitsen hebben een richting nodig.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Four events: O (0, 0), A (3, 1), B (1, 3) and C (2, 2), with their light cones. Move the β slider of S′: for β &gt; 1/3 (0.34 is the slider&apos;s first such step) B happens before O. A lies inside O&apos;s future light cone and C on it: they come after O in every frame.</source>
        <translation>Vier gebeurtenissen: O (0, 0), A (3, 1), B (1, 3) en C (2, 2), met hun lichtkegels. Beweeg de β-schuif van S′: voor β &gt; 1/3 (0.34 is de eerste zulke stap van de schuif) gebeurt B vóór O. A ligt binnen de toekomstige lichtkegel van O en C erop: ze komen in elk stelsel na O.</translation>
    </message>
    <message>
        <source>Frequency :</source>
        <translation>Frequentie :</translation>
    </message>
    <message>
        <source>Frequency and wavelength of the Photon</source>
        <translation>Frequentie en golflengte van het foton</translation>
    </message>
    <message>
        <source>Frequency photon in THz</source>
        <translation>Frequentie van het foton in THz</translation>
    </message>
    <message>
        <source>Galilean sum β₁ + β₂ :</source>
        <translation>Galileïsche som β₁ + β₂ :</translation>
    </message>
    <message>
        <source>Graph selection</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Hyperbolae</source>
        <translation>Hyperbolen</translation>
    </message>
    <message>
        <source>Hyperbolic angle of E :</source>
        <translation>Hyperbolische hoek van E :</translation>
    </message>
    <message>
        <source>IR</source>
        <translation>IR</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>Etappes</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licentie: %1</translation>
    </message>
    <message>
        <source>Light (relativistic)</source>
        <translation>Licht (relativistisch)</translation>
    </message>
    <message>
        <source>Light clock along the motion</source>
        <translation>Lichtklok langs de beweging</translation>
    </message>
    <message>
        <source>Light cones of the selected events</source>
        <translation>Lichtkegels van de gekozen gebeurtenissen</translation>
    </message>
    <message>
        <source>Light has no other speed</source>
        <translation>Licht heeft geen andere snelheid</translation>
    </message>
    <message>
        <source>Light-like</source>
        <translation>lichtachtig</translation>
    </message>
    <message>
        <source>Light: f/f₀ against the observer's angle θ</source>
        <translation>Licht: f/f₀ tegen de hoek θ van de waarnemer</translation>
    </message>
    <message>
        <source>Light: f/f₀ ahead (rising) and behind (falling)</source>
        <translation>Licht: f/f₀ voor (stijgend) en achter (dalend)</translation>
    </message>
    <message>
        <source>Lightning and the train</source>
        <translation>Bliksem en de trein</translation>
    </message>
    <message>
        <source>Lorentz Factor, γ : </source>
        <translation>Lorentzfactor, γ : </translation>
    </message>
    <message>
        <source>Lorentz Transformation</source>
        <translation>Lorentztransformatie</translation>
    </message>
    <message>
        <source>Lorentz Transformation Matrices</source>
        <translation>Lorentzmatrices</translation>
    </message>
    <message>
        <source>Lorentz boosts as hyperbolic rotations of spacetime</source>
        <translation>Lorentzboosts als hyperbolische rotaties van de ruimtetijd</translation>
    </message>
    <message>
        <source>Lorentz transformations in the Minkowski spacetime</source>
        <translation>Lorentztransformaties in de Minkowski-ruimtetijd</translation>
    </message>
    <message>
        <source>Mass Unit Conversion</source>
        <translation>Massa-eenheden</translation>
    </message>
    <message>
        <source>Mass in MeV/c²</source>
        <translation>Massa in MeV/c²</translation>
    </message>
    <message>
        <source>Mass in kg</source>
        <translation>Massa in kg</translation>
    </message>
    <message>
        <source>Minkowski diagram in the frame of %1</source>
        <translation>Minkowskidiagram in het stelsel van %1</translation>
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
        <translation>E met de boost meebewegen</translation>
    </message>
    <message>
        <source>Movig Frame S′</source>
        <translation>Bewegend stelsel S′</translation>
    </message>
    <message>
        <source>Moving Frame S′ - Δs′²</source>
        <translation>Bewegend S′ - Δs′²</translation>
    </message>
    <message>
        <source>Muons reach the ground</source>
        <translation>Muonen bereiken de grond</translation>
    </message>
    <message>
        <source>Neutron</source>
        <translation>Neutron</translation>
    </message>
    <message>
        <source>Neutron: relativistic and classic energy</source>
        <translation>Neutron: relativistische en klassieke energie</translation>
    </message>
    <message>
        <source>Neutron: relativistic and classic momentum</source>
        <translation>Neutron: relativistische en klassieke impuls</translation>
    </message>
    <message>
        <source>Not saved: %1.</source>
        <translation>Niet bewaard: %1.</translation>
    </message>
    <message>
        <source>Now :</source>
        <translation>Nu :</translation>
    </message>
    <message>
        <source>Now in the frame of %1</source>
        <translation>Nu in het stelsel van %1</translation>
    </message>
    <message>
        <source>Numerical Values</source>
        <translation>Getalwaarden</translation>
    </message>
    <message>
        <source>O=O′</source>
        <translation>O=O′</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objecten</translation>
    </message>
    <message>
        <source>Observer</source>
        <translation>Waarnemer</translation>
    </message>
    <message>
        <source>Only the last leg may run to the edge.</source>
        <translation>Alleen het laatste traject mag tot de rand lopen.</translation>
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
        <translation>PDF in het Nederlands</translation>
    </message>
    <message>
        <source>PDF in Englisch</source>
        <translation>PDF in het Engels</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>PNG image, twice the size (*.png)</source>
        <translation>PNG-afbeelding, dubbel zo groot (*.png)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Photon</source>
        <translation>Foton</translation>
    </message>
    <message>
        <source>Photon: relativistic energy</source>
        <translation>Foton: relativistische energie</translation>
    </message>
    <message>
        <source>Photon: relativistic momentum</source>
        <translation>Foton: relativistische impuls</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Pole and barn</source>
        <translation>Staaf en schuur</translation>
    </message>
    <message>
        <source>Proper-time ticks</source>
        <translation>Eigentijdstreepjes</translation>
    </message>
    <message>
        <source>Proton</source>
        <translation>Proton</translation>
    </message>
    <message>
        <source>Proton: relativistic and classic energy</source>
        <translation>Proton: relativistische en klassieke energie</translation>
    </message>
    <message>
        <source>Proton: relativistic and classic momentum</source>
        <translation>Proton: relativistische en klassieke impuls</translation>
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
        <translation>Qt %1 (gebouwd met %2), QCustomPlot %3</translation>
    </message>
    <message>
        <source>R(θ), θ = φ</source>
        <translation>R(θ), θ = φ</translation>
    </message>
    <message>
        <source>Radar and the k-factor</source>
        <translation>Radar en de k-factor</translation>
    </message>
    <message>
        <source>Rapidity of S′ relative to S</source>
        <translation>Rapiditeit van S′ ten opzichte van S</translation>
    </message>
    <message>
        <source>Rapidity φ :</source>
        <translation>Rapiditeit φ :</translation>
    </message>
    <message>
        <source>Rapidity φ₂ :</source>
        <translation>Rapiditeit φ₂ :</translation>
    </message>
    <message>
        <source>Readouts of the selection</source>
        <translation>Waarden van de selectie</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Redo the change undone last (Ctrl+Shift+Z)</source>
        <translation>De laatst ongedaan gemaakte wijziging opnieuw doen (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Relative Velocity, β :</source>
        <translation>Relatieve snelheid, β :</translation>
    </message>
    <message>
        <source>Relativistic 1 kg object</source>
        <translation>Relativistisch: object van 1 kg</translation>
    </message>
    <message>
        <source>Relativistic Alpha particle</source>
        <translation>Relativistisch: alfadeeltje</translation>
    </message>
    <message>
        <source>Relativistic Electron</source>
        <translation>Relativistisch: elektron</translation>
    </message>
    <message>
        <source>Relativistic Neutron</source>
        <translation>Relativistisch: neutron</translation>
    </message>
    <message>
        <source>Relativistic Proton</source>
        <translation>Relativistisch: proton</translation>
    </message>
    <message>
        <source>Relativistic Sun</source>
        <translation>Relativistisch: zon</translation>
    </message>
    <message>
        <source>Relativistic kinetic energy</source>
        <translation>Relativ. kinetische energie</translation>
    </message>
    <message>
        <source>Relativistic kinetic energy :</source>
        <translation>Relativ. kin. energie :</translation>
    </message>
    <message>
        <source>Relativistic momentum</source>
        <translation>Relativistische impuls</translation>
    </message>
    <message>
        <source>Relativistic momentum :</source>
        <translation>Relativ. impuls :</translation>
    </message>
    <message>
        <source>Relativistic momentum and energy</source>
        <translation>Relativistische impuls en energie</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Rest Frame S</source>
        <translation>Ruststelsel S</translation>
    </message>
    <message>
        <source>Rest Frame S - Δs²</source>
        <translation>Ruststelsel S - Δs²</translation>
    </message>
    <message>
        <source>Rest frame of the body</source>
        <translation>Ruststelsel van het lichaam</translation>
    </message>
    <message>
        <source>Rest frame of the rod</source>
        <translation>Ruststelsel van de staaf</translation>
    </message>
    <message>
        <source>Rocket A leaves the Earth at 0.6; at A&apos;s τ = 1 rocket B is launched from A at 0.6 relative to A. In S that is (0.6 + 0.6)/(1 + 0.36) = 15/17 ≈ 0.882, not 1.2, so B is entered at 15/17. View from A&apos;s rest frame: the Earth moves at −0.6 and B at +0.6.</source>
        <translation>Raket A verlaat de aarde met 0.6; bij A&apos;s τ = 1 wordt raket B vanaf A gelanceerd met 0.6 ten opzichte van A. In S is dat (0.6 + 0.6)/(1 + 0.36) = 15/17 ≈ 0.882, niet 1.2, dus B is ingevoerd met 15/17. Vanuit A&apos;s ruststelsel: de aarde beweegt met −0.6 en B met +0.6.</translation>
    </message>
    <message>
        <source>Rotation of the plane through θ = φ</source>
        <translation>Rotatie van het vlak over θ = φ</translation>
    </message>
    <message>
        <source>Runs the now time at the chosen speed (Space in the diagram)</source>
        <translation>Laat de nu-tijd lopen met het gekozen tempo (spatie in het diagram)</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Export image…</source>
        <translation>Afbeelding exporteren…</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-tekening (*.svg)</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>Second boost: S″ relative to S′</source>
        <translation>Tweede boost: S″ ten opzichte van S′</translation>
    </message>
    <message>
        <source>Select an object in the table first</source>
        <translation>Kies eerst een object in de tabel</translation>
    </message>
    <message>
        <source>Select object for graph</source>
        <translation>Object voor de grafiek</translation>
    </message>
    <message>
        <source>Selected frequency</source>
        <translation>Gekozen frequentie</translation>
    </message>
    <message>
        <source>Selected speed</source>
        <translation>Gekozen snelheid</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Show/hide the invariant hyperbolae through P and Q (Ctrl+H)</source>
        <translation>De invariante hyperbolen door P en Q tonen/verbergen (Ctrl+H)</translation>
    </message>
    <message>
        <source>Show/hide the lines from P and Q to the S′ axes (Ctrl+L)</source>
        <translation>De lijnen van P en Q naar de S′-assen tonen/verbergen (Ctrl+L)</translation>
    </message>
    <message>
        <source>Simulations and models to choose (only in red are yet available)</source>
        <translation>Simulaties en modellen om te kiezen (alleen de rode zijn al beschikbaar)</translation>
    </message>
    <message>
        <source>Simultaneity of the selected body</source>
        <translation>Gelijktijdigheid van het gekozen lichaam</translation>
    </message>
    <message>
        <source>Sound in still air (classic)</source>
        <translation>Geluid in stilstaande lucht (klassiek)</translation>
    </message>
    <message>
        <source>Sound: f/f₀ against the observer's angle θ</source>
        <translation>Geluid: f/f₀ tegen de hoek θ van de waarnemer</translation>
    </message>
    <message>
        <source>Sound: f/f₀ ahead (rising) and behind (falling)</source>
        <translation>Geluid: f/f₀ voor (stijgend) en achter (dalend)</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Space-like</source>
        <translation>ruimteachtig</translation>
    </message>
    <message>
        <source>Spacelike - Elsewhere</source>
        <translation>Ruimteachtig - Elders</translation>
    </message>
    <message>
        <source>Spacetime intervals:    Δs² = -(cΔt)² + Δx²</source>
        <translation>Ruimtetijdintervallen:    Δs² = -(cΔt)² + Δx²</translation>
    </message>
    <message>
        <source>Special Relativity</source>
        <translation>Speciale relativiteitstheorie</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Tempo :</translation>
    </message>
    <message>
        <source>Speed of the 1 kg object</source>
        <translation>Snelheid van het object van 1 kg</translation>
    </message>
    <message>
        <source>Speed of the Alpha particle</source>
        <translation>Snelheid van het alfadeeltje</translation>
    </message>
    <message>
        <source>Speed of the Electron</source>
        <translation>Snelheid van het elektron</translation>
    </message>
    <message>
        <source>Speed of the Neutron</source>
        <translation>Snelheid van het neutron</translation>
    </message>
    <message>
        <source>Speed of the Photon</source>
        <translation>Snelheid van het foton</translation>
    </message>
    <message>
        <source>Speed of the Proton</source>
        <translation>Snelheid van het proton</translation>
    </message>
    <message>
        <source>Speed of the Sun</source>
        <translation>Snelheid van de zon</translation>
    </message>
    <message>
        <source>Speed ​​of 1 kg object as a fraction of the speed of light (c)</source>
        <translation>Snelheid van het object van 1 kg als fractie van de lichtsnelheid (c)</translation>
    </message>
    <message>
        <source>Speed ​​of the Sun as a fraction of the speed of light (c)</source>
        <translation>Snelheid van de zon als fractie van de lichtsnelheid (c)</translation>
    </message>
    <message>
        <source>Speed ​​of the alpha particle as a fraction of the speed of light (c)</source>
        <translation>Snelheid van het alfadeeltje als fractie van de lichtsnelheid (c)</translation>
    </message>
    <message>
        <source>Speed ​​of the electron as a fraction of the speed of light (c)</source>
        <translation>Snelheid van het elektron als fractie van de lichtsnelheid (c)</translation>
    </message>
    <message>
        <source>Speed ​​of the neutron as a fraction of the speed of light (c)</source>
        <translation>Snelheid van het neutron als fractie van de lichtsnelheid (c)</translation>
    </message>
    <message>
        <source>Speed ​​of the proton as a fraction of the speed of light (c)</source>
        <translation>Snelheid van het proton als fractie van de lichtsnelheid (c)</translation>
    </message>
    <message>
        <source>Sun: relativistic and classic energy</source>
        <translation>Zon: relativistische en klassieke energie</translation>
    </message>
    <message>
        <source>Sun: relativistic and classic momentum</source>
        <translation>Zon: relativistische en klassieke impuls</translation>
    </message>
    <message>
        <source>Supporting theory</source>
        <translation>Achterliggende theorie</translation>
    </message>
    <message>
        <source>Symbolic Form</source>
        <translation>Symbolische vorm</translation>
    </message>
    <message>
        <source>S′</source>
        <translation>S′</translation>
    </message>
    <message>
        <source>S′ Projection Lines</source>
        <translation>S′-projectielijnen</translation>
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
        <translation>De zon</translation>
    </message>
    <message>
        <source>The Sun: relativistic and classic momentum</source>
        <translation>De zon: relativistische en klassieke impuls</translation>
    </message>
    <message>
        <source>The body does not exist at that proper time.</source>
        <translation>Het lichaam bestaat op die eigentijd niet.</translation>
    </message>
    <message>
        <source>The clock's tick must be greater than 0.</source>
        <translation>De tik van de klok moet groter dan 0 zijn.</translation>
    </message>
    <message>
        <source>The clock's ticks or flashes are too close together.</source>
        <translation>De tikken of flitsen van de klok liggen te dicht op elkaar.</translation>
    </message>
    <message>
        <source>The document %1 could not be opened (no browser or no network?). Its explanation follows here.</source>
        <translation>Het document %1 kon niet worden geopend (geen browser of geen netwerk?). De uitleg volgt hier.</translation>
    </message>
    <message>
        <source>The duration must be greater than 0.</source>
        <translation>De duur moet groter dan 0 zijn.</translation>
    </message>
    <message>
        <source>The full text, with figures, as a PDF document on the website:</source>
        <translation>De volledige tekst, met figuren, als pdf-document op de website:</translation>
    </message>
    <message>
        <source>The horizon of an accelerating rocket</source>
        <translation>De horizon van een versnellende raket</translation>
    </message>
    <message>
        <source>The length must be greater than 0.</source>
        <translation>De lengte moet groter dan 0 zijn.</translation>
    </message>
    <message>
        <source>The rapidity would exceed 10 (β within 4e-9 of 1).</source>
        <translation>De rapiditeit zou groter worden dan 10 (β minder dan 4e-9 onder 1).</translation>
    </message>
    <message>
        <source>The rocket accelerates at 1 ly/y² for all time; its worldline is x² − t² = 1. The observer at x = 0 sends light signals towards it at t = −0.5 and t = 0.5. The first reaches the rocket at (0.75, 1.25), at its τ = 2 + ln 2; the second never does. The light line t = x is the rocket&apos;s horizon: nothing sent from beyond it ever catches up.</source>
        <translation>De raket versnelt voor altijd met 1 lj/j²; haar wereldlijn is x² − t² = 1. De waarnemer bij x = 0 zendt haar lichtsignalen na bij t = −0.5 en t = 0.5. Het eerste bereikt de raket in (0.75, 1.25), bij haar τ = 2 + ln 2; het tweede nooit. De lichtlijn t = x is de horizon van de raket: niets wat van voorbij die lijn wordt gezonden haalt haar ooit in.</translation>
    </message>
    <message>
        <source>The spacetime lab: worldlines, light signals, clocks and frames</source>
        <translation>Het ruimtetijdlab: wereldlijnen, lichtsignalen, klokken en stelsels</translation>
    </message>
    <message>
        <source>The span must run from a smaller to a larger value in t and in x.</source>
        <translation>Het bereik moet in t en in x van een kleinere naar een grotere waarde lopen.</translation>
    </message>
    <message>
        <source>The speed must be below the speed of light: |β| &lt; 1.</source>
        <translation>De snelheid moet onder de lichtsnelheid liggen: |β| &lt; 1.</translation>
    </message>
    <message>
        <source>The time between flashes must be greater than 0.</source>
        <translation>De tijd tussen de flitsen moet groter dan 0 zijn.</translation>
    </message>
    <message>
        <source>The value must be a finite number.</source>
        <translation>De waarde moet een eindig getal zijn.</translation>
    </message>
    <message>
        <source>There is no such body.</source>
        <translation>Dat lichaam bestaat niet.</translation>
    </message>
    <message>
        <source>There is no such rod.</source>
        <translation>Die staaf bestaat niet.</translation>
    </message>
    <message>
        <source>This menu provides access to several interactive simulations</source>
        <translation>Dit menu opent verschillende interactieve simulaties</translation>
    </message>
    <message>
        <source>This signal starts on a body</source>
        <translation>Dit signaal begint bij een lichaam</translation>
    </message>
    <message>
        <source>This summary serves as a practical starting point or a </source>
        <translation>Deze samenvatting is een praktisch startpunt of een </translation>
    </message>
    <message>
        <source>Time-like</source>
        <translation>tijdachtig</translation>
    </message>
    <message>
        <source>Timelike - The Future</source>
        <translation>Tijdachtig - De toekomst</translation>
    </message>
    <message>
        <source>Timelike - The Past</source>
        <translation>Tijdachtig - Het verleden</translation>
    </message>
    <message>
        <source>Toggle for show/hide Lorentz Transformation Matrices </source>
        <translation>Lorentzmatrices tonen/verbergen </translation>
    </message>
    <message>
        <source>Toggle for show/hide used constants</source>
        <translation>Gebruikte constanten tonen/verbergen</translation>
    </message>
    <message>
        <source>Twin paradox</source>
        <translation>Tweelingparadox</translation>
    </message>
    <message>
        <source>Twin paradox at 1 g</source>
        <translation>Tweelingparadox bij 1 g</translation>
    </message>
    <message>
        <source>Two light clocks of the same proper length 1 ls: one at rest, one moving at 0.6 along its length. The clock at rest ticks every 2 s. The moving one is 0.8 ls long and ticks every 2.5 s in S: 2 s forward, 0.5 s back. Without the length contraction the tick would take 2γ² = 3.125 s.</source>
        <translation>Twee lichtklokken met dezelfde eigenlengte 1 ls: een in rust, een die met 0.6 langs zijn lengte beweegt. De klok in rust tikt elke 2 s. De bewegende is 0.8 ls lang en tikt in S elke 2.5 s: 2 s heen, 0.5 s terug. Zonder de lengtecontractie zou een tik 2γ² = 3.125 s duren.</translation>
    </message>
    <message>
        <source>Type a number first</source>
        <translation>Typ eerst een getal</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan</translation>
    </message>
    <message>
        <source>Undo the last change (Ctrl+Z)</source>
        <translation>De laatste wijziging ongedaan maken (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Velocity of the Moving Frame S′</source>
        <translation>Snelheid van het bewegende stelsel S′</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>View from</source>
        <translation>Gezien vanuit</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Golf</translation>
    </message>
    <message>
        <source>Wavelength :</source>
        <translation>Golflengte :</translation>
    </message>
    <message>
        <source>Waves</source>
        <translation>Golven</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Website: %1</translation>
    </message>
    <message>
        <source>What the selected body sees</source>
        <translation>Wat het gekozen lichaam ziet</translation>
    </message>
    <message>
        <source>While extensive information on these topics is widely </source>
        <translation>Uitgebreide informatie over deze onderwerpen is ruim </translation>
    </message>
    <message>
        <source>While the controls are designed to be intuitive and </source>
        <translation>De bediening is intuïtief en spreekt grotendeels </translation>
    </message>
    <message>
        <source>You can reach out directly via the contact page on my </source>
        <translation>U bereikt mij rechtstreeks via de contactpagina op mijn </translation>
    </message>
    <message>
        <source>You can view this concise theory here by clicking </source>
        <translation>Deze beknopte theorie opent u hier met een klik </translation>
    </message>
    <message>
        <source>Your feedback is highly valued. If you encounter</source>
        <translation>Uw reactie wordt zeer gewaardeerd. Als u fouten</translation>
    </message>
    <message>
        <source>a link for the Dutch or English version (pdf).  </source>
        <translation>op de Nederlandse of Engelse versie (pdf).  </translation>
    </message>
    <message>
        <source>across (90°)</source>
        <translation>dwars (90°)</translation>
    </message>
    <message>
        <source>ahead (0°)</source>
        <translation>voor (0°)</translation>
    </message>
    <message>
        <source>ahead (180°)</source>
        <translation>voor (180°)</translation>
    </message>
    <message>
        <source>any bugs, have suggestions for new features, or wish</source>
        <translation>tegenkomt, ideeën voor nieuwe functies heeft of</translation>
    </message>
    <message>
        <source>available online or through AI, I have summarized the</source>
        <translation>online of via AI te vinden; ik heb de belangrijkste</translation>
    </message>
    <message>
        <source>behind (0°)</source>
        <translation>achter (0°)</translation>
    </message>
    <message>
        <source>behind (180°)</source>
        <translation>achter (180°)</translation>
    </message>
    <message>
        <source>body</source>
        <translation>lichaam</translation>
    </message>
    <message>
        <source>classic, observer moving</source>
        <translation>klassiek, waarnemer beweegt</translation>
    </message>
    <message>
        <source>classic, source moving</source>
        <translation>klassiek, bron beweegt</translation>
    </message>
    <message>
        <source>clicking contact on the right. </source>
        <translation>met een klik op contact rechts. </translation>
    </message>
    <message>
        <source>colour seen</source>
        <translation>geziene kleur</translation>
    </message>
    <message>
        <source>concise supplement, helping you to quickly grasp the </source>
        <translation>beknopte aanvulling, waarmee u snel de kern van </translation>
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
        <translation>die de wetten van de natuurkunde tot leven brengen. </translation>
    </message>
    <message>
        <source>emitted frequency f₀</source>
        <translation>uitgezonden frequentie f₀</translation>
    </message>
    <message>
        <source>emitted wavelength λ₀</source>
        <translation>uitgezonden golflengte λ₀</translation>
    </message>
    <message>
        <source>essential concepts behind the simulations.</source>
        <translation>de simulaties begrijpt.</translation>
    </message>
    <message>
        <source>event</source>
        <translation>gebeurtenis</translation>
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
        <translation>frequentie f bij θ</translation>
    </message>
    <message>
        <source>key principles with a specific focus on these interactive</source>
        <translation>principes samengevat, gericht op deze interactieve</translation>
    </message>
    <message>
        <source>mechanics is available within each individual simulation.</source>
        <translation>simulatie is in de simulatie zelf te vinden.</translation>
    </message>
    <message>
        <source>models. </source>
        <translation>modellen. </translation>
    </message>
    <message>
        <source>observer</source>
        <translation>waarnemer</translation>
    </message>
    <message>
        <source>observer moving</source>
        <translation>waarnemer beweegt</translation>
    </message>
    <message>
        <source>red shift z = λ/λ₀ − 1</source>
        <translation>roodverschuiving z = λ/λ₀ − 1</translation>
    </message>
    <message>
        <source>relativistic</source>
        <translation>relativistisch</translation>
    </message>
    <message>
        <source>relativistic, ahead</source>
        <translation>relativistisch, voor</translation>
    </message>
    <message>
        <source>relativistic, behind</source>
        <translation>relativistisch, achter</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>staaf</translation>
    </message>
    <message>
        <source>self-explanatory, a brief explanation of the specific </source>
        <translation>voor zich; een korte uitleg van de werking van elke </translation>
    </message>
    <message>
        <source>signal</source>
        <translation>signaal</translation>
    </message>
    <message>
        <source>source</source>
        <translation>bron</translation>
    </message>
    <message>
        <source>source moving</source>
        <translation>bron beweegt</translation>
    </message>
    <message>
        <source>source moving, ahead</source>
        <translation>bron beweegt, voor</translation>
    </message>
    <message>
        <source>source moving, behind</source>
        <translation>bron beweegt, achter</translation>
    </message>
    <message>
        <source>s² = x² − (ct)² :</source>
        <translation>s² = x² − (ct)² :</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>to share a general comment, please let me know. </source>
        <translation>iets anders kwijt wilt, laat het me weten. </translation>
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
        <translation>golflengte λ bij θ</translation>
    </message>
    <message>
        <source>website (%1/contact/), </source>
        <translation>website (%1/contact/), </translation>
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
        <translation>β ligt tussen %1 en %2</translation>
    </message>
    <message>
        <source>β now</source>
        <translation>β nu</translation>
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
        <translation>θ in graden</translation>
    </message>
    <message>
        <source>θ now</source>
        <translation>θ nu</translation>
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
        <translation>τ langs het lichaam :</translation>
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
        <translation>Vorige</translation>
    </message>
    <message>
        <source>The previous step (Page Up)</source>
        <translation>De vorige stap (Page Up)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>The next step (Page Down)</source>
        <translation>De volgende stap (Page Down)</translation>
    </message>
    <message>
        <source>Close lesson</source>
        <translation>Les sluiten</translation>
    </message>
    <message>
        <source>Close the lesson; the screen stays as it is (Esc)</source>
        <translation>De les sluiten; het scherm blijft zoals het is (Esc)</translation>
    </message>
    <message>
        <source>step %1 of %2</source>
        <translation>stap %1 van %2</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Check the answer and show the right one (Enter)</source>
        <translation>Het antwoord controleren en het juiste tonen (Enter)</translation>
    </message>
    <message>
        <source>Choose an answer first</source>
        <translation>Kies eerst een antwoord</translation>
    </message>
    <message>
        <source>That is not a number</source>
        <translation>Dat is geen getal</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Juist: %1</translation>
    </message>
    <message>
        <source>Not quite: the answer is %1</source>
        <translation>Niet helemaal: het antwoord is %1</translation>
    </message>
    <message>
        <source>Save lesson…</source>
        <translation>Les opslaan…</translation>
    </message>
    <message>
        <source>Open lesson…</source>
        <translation>Les openen…</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lessen</translation>
    </message>
    <message>
        <source>Recent lessons</source>
        <translation>Recente lessen</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Les</translation>
    </message>
    <message>
        <source>Not known to this version, and left out: %1</source>
        <translation>Onbekend in deze versie en weggelaten: %1</translation>
    </message>
    <message>
        <source>Open a simulation first: a lesson saves what a simulation shows.</source>
        <translation>Open eerst een simulatie: een les bewaart wat een simulatie toont.</translation>
    </message>
    <message>
        <source>Lessons (*.aurivel)</source>
        <translation>Lessen (*.aurivel)</translation>
    </message>
    <message>
        <source>Open lesson</source>
        <translation>Les openen</translation>
    </message>
    <message>
        <source>Save lesson</source>
        <translation>Les opslaan</translation>
    </message>
    <message>
        <source>The momentum of a photon</source>
        <translation>De impuls van een foton</translation>
    </message>
    <message>
        <source>The relativity of simultaneity</source>
        <translation>De relativiteit van gelijktijdigheid</translation>
    </message>
    <message>
        <source>The transverse red shift</source>
        <translation>De transversale roodverschuiving</translation>
    </message>
    <message>
        <source>Adding velocities by adding rapidities</source>
        <translation>Snelheden optellen door rapiditeiten op te tellen</translation>
    </message>
    <message>
        <source>Projector profile</source>
        <translation>Projectorprofiel</translation>
    </message>
    <message>
        <source>Thicker lines, larger handles and labels, bold values for a projector (Ctrl+Shift+P)</source>
        <translation>Dikkere lijnen, grotere grepen en labels, vette waarden voor een projector (Ctrl+Shift+P)</translation>
    </message>
    <message>
        <source>scrolls the simulation</source>
        <translation>schuift de simulatie</translation>
    </message>
    <message>
        <source>A particle with mass: its momentum γmv grows without bound as v approaches c.</source>
        <translation>Een deeltje met massa: zijn impuls γmv groeit onbegrensd naarmate v de waarde c nadert.</translation>
    </message>
    <message>
        <source>A photon has no mass and still carries momentum p = E/c = hf/c: twice the frequency, twice the momentum.</source>
        <translation>Een foton heeft geen massa en draagt toch impuls p = E/c = hf/c: dubbele frequentie, dubbele impuls.</translation>
    </message>
    <message>
        <source>By what factor does the momentum grow when the frequency goes from 1000 to 3000?</source>
        <translation>Met welke factor groeit de impuls als de frequentie van 1000 naar 3000 gaat?</translation>
    </message>
    <message>
        <source>P and Q happen at the same time in S: both at ct = 1, four units apart.</source>
        <translation>P en Q gebeuren in S tegelijk: beide bij ct = 1, vier eenheden uit elkaar.</translation>
    </message>
    <message>
        <source>S′ moves at β = 0.6 along x. Read ct′ of P and Q in S′.</source>
        <translation>S′ beweegt met β = 0.6 langs x. Lees ct′ van P en Q af in S′.</translation>
    </message>
    <message>
        <source>Which event happens first in S′?</source>
        <translation>Welke gebeurtenis vindt in S′ het eerst plaats?</translation>
    </message>
    <message>
        <source>both at once</source>
        <translation>beide tegelijk</translation>
    </message>
    <message>
        <source>Moving the other way, P comes first. Events apart in space have no order all frames agree on.</source>
        <translation>Bij beweging de andere kant op komt P eerst. Ruimtelijk gescheiden gebeurtenissen hebben geen volgorde waarover alle systemen het eens zijn.</translation>
    </message>
    <message>
        <source>Sound: a wave that left the source straight across its motion (θ = 90°) arrives unshifted, f = f₀.</source>
        <translation>Geluid: een golf die de bron loodrecht op haar beweging verliet (θ = 90°), komt onverschoven aan, f = f₀.</translation>
    </message>
    <message>
        <source>Light from a source at β = 0.6, sent out straight across its motion as the observer sees it (paused: once the source moves on, θ of the wave that arrives changes).</source>
        <translation>Licht van een bron bij β = 0.6, voor de waarnemer loodrecht op haar beweging uitgezonden (gepauzeerd: zodra de bron verder beweegt, verandert θ van de golf die aankomt).</translation>
    </message>
    <message>
        <source>What is f/f₀ at θ = 90°?</source>
        <translation>Hoe groot is f/f₀ bij θ = 90°?</translation>
    </message>
    <message>
        <source>f/f₀ = 1/γ = 0.8 across the motion: the moving source&apos;s clock runs slow. No classic effect gives this.</source>
        <translation>f/f₀ = 1/γ = 0.8 loodrecht op de beweging: de klok van de bewegende bron loopt langzamer. Geen klassiek effect geeft dit.</translation>
    </message>
    <message>
        <source>A boost of rapidity φ = 0.69 is a speed of β = tanh 0.69 ≈ 0.6.</source>
        <translation>Een boost met rapiditeit φ = 0.69 is een snelheid van β = tanh 0.69 ≈ 0.6.</translation>
    </message>
    <message>
        <source>A second boost of φ₂ = 0.69 on top: rapidities add, φ + φ₂ = 1.38.</source>
        <translation>Een tweede boost van φ₂ = 0.69 erbovenop: rapiditeiten tellen op, φ + φ₂ = 1.38.</translation>
    </message>
    <message>
        <source>What is the speed β of the two boosts together?</source>
        <translation>Hoe groot is de snelheid β van de twee boosts samen?</translation>
    </message>
    <message>
        <source>tanh 1.38 ≈ 0.88 = (0.6 + 0.6)/(1 + 0.6 · 0.6): never above 1, however many boosts.</source>
        <translation>tanh 1.38 ≈ 0.88 = (0.6 + 0.6)/(1 + 0.6 · 0.6): nooit boven 1, hoeveel boosts het ook zijn.</translation>
    </message>
</context>
</TS>
