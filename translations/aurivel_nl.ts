<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>aurivel</name>
    <message>
        <source>
&lt;p&gt;A source moves along a straight line with velocity &lt;i&gt;v&lt;/i&gt; = β&lt;i&gt;w&lt;/i&gt;, where &lt;i&gt;w&lt;/i&gt; is the speed of
its waves: &lt;i&gt;c&lt;/i&gt; for light, 343&amp;nbsp;m/s for sound in still air at 20&amp;nbsp;°C. It emits with frequency
&lt;i&gt;f&lt;/i&gt;₀ in its own rest frame. An observer at rest receives the waves from the direction θ, the angle between
the line of motion and the line from the source, where it emitted, to the observer.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Sound (classic).&lt;/b&gt; Every front spreads as a circle from the place where it left, so the fronts crowd
ahead of the source and spread out behind it:
&lt;i&gt;f&lt;/i&gt; = &lt;i&gt;f&lt;/i&gt;₀ / (1 − β cos θ). Straight ahead &lt;i&gt;f&lt;/i&gt;₀/(1 − β), straight behind &lt;i&gt;f&lt;/i&gt;₀/(1 + β),
across unchanged. From |β| = 1 on the source outruns its own waves. The waves it sends where
1 − β cos θ ≤ 0 (straight ahead among them) still reach an observer off the line of motion, but in
reverse order, the later ones first: the screen shows “—” for them. The fronts pile up on a Mach cone of half-angle
arcsin(1/|β|), 30° at |β| = 2, which trails the source; ahead of the cone no wave has arrived yet (“—”).
Inside it two waves arrive at once, and the readouts follow the one sent last.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Light (relativistic).&lt;/b&gt; Light needs no medium and every observer measures the same speed &lt;i&gt;c&lt;/i&gt;.
The source’s clock runs slow by the factor γ = 1/√(1 − β²), so its fronts leave every γ/&lt;i&gt;f&lt;/i&gt;₀ of the
observer’s time: &lt;i&gt;f&lt;/i&gt; = &lt;i&gt;f&lt;/i&gt;₀ / (γ (1 − β cos θ)). Straight ahead &lt;i&gt;f&lt;/i&gt;₀ √((1 + β)/(1 − β)),
straight behind &lt;i&gt;f&lt;/i&gt;₀ √((1 − β)/(1 + β)), and across &lt;i&gt;f&lt;/i&gt;₀/γ: the transverse red shift, which no
classic theory has.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Two classic predictions for light.&lt;/b&gt; If light were a wave in a medium (an “ether”), a source moving
through it would give &lt;i&gt;f&lt;/i&gt;₀/(1 − β cos θ) and an observer moving through it with the source at rest
&lt;i&gt;f&lt;/i&gt;₀ (1 + β cos θ). Straight ahead the relativistic factor √((1 + β)/(1 − β)) is exactly the geometric
mean of the two: on the logarithmic chart its curve lies midway between them.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Wavelength and colour.&lt;/b&gt; λ = &lt;i&gt;w&lt;/i&gt;/&lt;i&gt;f&lt;/i&gt;, and the red shift is &lt;i&gt;z&lt;/i&gt; = λ/λ₀ − 1, negative
for a blue shift. Between 380 and 780&amp;nbsp;nm the swatch shows the colour of the wavelength; shorter waves
are ultraviolet (UV), longer ones infrared (IR).&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Using the screen.&lt;/b&gt; The observer stands still (at rest in the air, or for light in its own frame)
wherever you drag it, and the readouts follow the wave that reaches it now: θ is the angle at which that wave
left the source (the dashed line), so the frequency falls as the source passes. The θ slider puts the
observer where the wave sent at θ arrives now. Each pass of the source starts at one edge. The table shows
the three directions at once; Pause stops the animation.&lt;/p&gt;
</source>
        <translation>
&lt;p&gt;Een bron beweegt langs een rechte lijn met snelheid &lt;i&gt;v&lt;/i&gt; = β&lt;i&gt;w&lt;/i&gt;, waarbij &lt;i&gt;w&lt;/i&gt; de snelheid van
haar golven is: &lt;i&gt;c&lt;/i&gt; voor licht, 343&amp;nbsp;m/s voor geluid in stilstaande lucht bij 20&amp;nbsp;°C. Ze zendt in haar
eigen ruststelsel uit met frequentie &lt;i&gt;f&lt;/i&gt;₀. Een waarnemer in rust ontvangt de golven uit de richting θ, de hoek
tussen de bewegingslijn en de lijn van de bron, waar ze uitzond, naar de waarnemer.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Geluid (klassiek).&lt;/b&gt; Elk golffront breidt zich als een cirkel uit vanaf de plaats waar het vertrok; zo
dringen de fronten zich samen vóór de bron en spreiden ze zich achter haar:
&lt;i&gt;f&lt;/i&gt; = &lt;i&gt;f&lt;/i&gt;₀ / (1 − β cos θ). Recht vooruit &lt;i&gt;f&lt;/i&gt;₀/(1 − β), recht achter &lt;i&gt;f&lt;/i&gt;₀/(1 + β), dwars
onveranderd. Vanaf |β| = 1 haalt de bron haar eigen golven in. De golven die ze uitzendt waar
1 − β cos θ ≤ 0 is (recht vooruit daarbij) bereiken een waarnemer naast de bewegingslijn toch, maar in omgekeerde
volgorde, de latere eerst: het scherm toont er „—” voor. De fronten hopen zich op tot een Machkegel met halve
tophoek arcsin(1/|β|), 30° bij |β| = 2, die de bron volgt; vóór de kegel is nog geen golf aangekomen („—”).
Erbinnen komen twee golven tegelijk aan, en de aflezingen volgen de laatst uitgezonden.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Licht (relativistisch).&lt;/b&gt; Licht heeft geen medium nodig en elke waarnemer meet dezelfde snelheid
&lt;i&gt;c&lt;/i&gt;. De klok van de bron loopt een factor γ = 1/√(1 − β²) trager, dus haar fronten vertrekken elke
γ/&lt;i&gt;f&lt;/i&gt;₀ van de tijd van de waarnemer: &lt;i&gt;f&lt;/i&gt; = &lt;i&gt;f&lt;/i&gt;₀ / (γ (1 − β cos θ)). Recht vooruit
&lt;i&gt;f&lt;/i&gt;₀ √((1 + β)/(1 − β)), recht achter &lt;i&gt;f&lt;/i&gt;₀ √((1 − β)/(1 + β)) en dwars &lt;i&gt;f&lt;/i&gt;₀/γ: de transversale
roodverschuiving, die geen klassieke theorie kent.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Twee klassieke voorspellingen voor licht.&lt;/b&gt; Als licht een golf in een medium was (een „ether”), dan gaf een
bron die erdoorheen beweegt &lt;i&gt;f&lt;/i&gt;₀/(1 − β cos θ) en een waarnemer die erdoorheen beweegt terwijl de bron rust
&lt;i&gt;f&lt;/i&gt;₀ (1 + β cos θ). Recht vooruit is de relativistische factor √((1 + β)/(1 − β)) precies het meetkundig
gemiddelde van de twee: in de logaritmische grafiek ligt zijn kromme midden tussen beide.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Golflengte en kleur.&lt;/b&gt; λ = &lt;i&gt;w&lt;/i&gt;/&lt;i&gt;f&lt;/i&gt;, en de roodverschuiving is &lt;i&gt;z&lt;/i&gt; = λ/λ₀ − 1, negatief bij
een blauwverschuiving. Tussen 380 en 780&amp;nbsp;nm toont het kleurvlak de kleur van de golflengte; kortere golven zijn
ultraviolet (UV), langere infrarood (IR).&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Het scherm gebruiken.&lt;/b&gt; De waarnemer staat stil (in rust in de lucht, of voor licht in zijn eigen stelsel)
waar u hem ook heen sleept, en de aflezingen volgen de golf die hem nu bereikt: θ is de hoek waaronder die golf de
bron verliet (de gestippelde lijn), zodat de frequentie daalt terwijl de bron voorbijgaat. De θ-schuifregelaar zet
de waarnemer daar waar de onder θ uitgezonden golf nu aankomt. Elke doorgang van de bron begint aan een rand. De
tabel toont de drie richtingen tegelijk; Pauze stopt de animatie.&lt;/p&gt;
</translation>
    </message>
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
        <source>%1 lies between %2 and %3</source>
        <translation>%1 ligt tussen %2 en %3</translation>
    </message>
    <message>
        <source>'%1' is not a number</source>
        <translation>'%1' is geen getal</translation>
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
        <source>&lt;p&gt;A Lorentz boost is a &lt;b&gt;rotation of spacetime through a hyperbolic angle&lt;/b&gt;, the rapidity &lt;i&gt;φ&lt;/i&gt;. A frame S′ moving with velocity &lt;i&gt;β&lt;/i&gt;&amp;nbsp;=&amp;nbsp;&lt;i&gt;v&lt;/i&gt;/&lt;i&gt;c&lt;/i&gt; relative to S has&lt;/p&gt;&lt;p align=center&gt;&lt;i&gt;β&lt;/i&gt; = tanh &lt;i&gt;φ&lt;/i&gt;,&amp;nbsp;&amp;nbsp; &lt;i&gt;γ&lt;/i&gt; = cosh &lt;i&gt;φ&lt;/i&gt;,&amp;nbsp;&amp;nbsp; &lt;i&gt;βγ&lt;/i&gt; = sinh &lt;i&gt;φ&lt;/i&gt;,&amp;nbsp;&amp;nbsp; &lt;i&gt;φ&lt;/i&gt; = artanh &lt;i&gt;β&lt;/i&gt; = ½ ln((1 + &lt;i&gt;β&lt;/i&gt;)/(1 − &lt;i&gt;β&lt;/i&gt;)),&lt;/p&gt;&lt;p&gt;and the coordinates of an event in S′ are&lt;/p&gt;&lt;p align=center&gt;&lt;i&gt;x&lt;/i&gt;′ = &lt;i&gt;x&lt;/i&gt; cosh &lt;i&gt;φ&lt;/i&gt; − &lt;i&gt;ct&lt;/i&gt; sinh &lt;i&gt;φ&lt;/i&gt;,&amp;nbsp;&amp;nbsp; &lt;i&gt;ct&lt;/i&gt;′ = −&lt;i&gt;x&lt;/i&gt; sinh &lt;i&gt;φ&lt;/i&gt; + &lt;i&gt;ct&lt;/i&gt; cosh &lt;i&gt;φ&lt;/i&gt;.&lt;/p&gt;&lt;p&gt;Compare the rotation of the plane through &lt;i&gt;θ&lt;/i&gt;: &lt;i&gt;x&lt;/i&gt;′ = &lt;i&gt;x&lt;/i&gt; cos &lt;i&gt;θ&lt;/i&gt; − &lt;i&gt;y&lt;/i&gt; sin &lt;i&gt;θ&lt;/i&gt;, &lt;i&gt;y&lt;/i&gt;′ = &lt;i&gt;x&lt;/i&gt; sin &lt;i&gt;θ&lt;/i&gt; + &lt;i&gt;y&lt;/i&gt; cos &lt;i&gt;θ&lt;/i&gt;. The two matrices differ only in cos/cosh, sin/sinh and one sign. A rotation keeps &lt;i&gt;x&lt;/i&gt;² + &lt;i&gt;y&lt;/i&gt;², so points move on circles; a boost keeps the interval &lt;i&gt;s&lt;/i&gt;² = &lt;i&gt;x&lt;/i&gt;² − (&lt;i&gt;ct&lt;/i&gt;)², so every event moves on its own hyperbola &lt;i&gt;x&lt;/i&gt;² − (&lt;i&gt;ct&lt;/i&gt;)² = &lt;i&gt;s&lt;/i&gt;². The grey hyperbolae &lt;i&gt;s&lt;/i&gt;² = ±1, ±4, ±9 stay put under every boost, as circles stay put under a rotation.&lt;/p&gt;&lt;p&gt;The axes of S′ cut the unit hyperbolae at (&lt;i&gt;γ&lt;/i&gt;, &lt;i&gt;βγ&lt;/i&gt;) on the &lt;i&gt;x&lt;/i&gt;′ axis and at (&lt;i&gt;βγ&lt;/i&gt;, &lt;i&gt;γ&lt;/i&gt;) on the &lt;i&gt;ct&lt;/i&gt;′ axis: there S′ puts its unit marks. The shaded sector between the &lt;i&gt;ct&lt;/i&gt; axis, the &lt;i&gt;ct&lt;/i&gt;′ axis and the hyperbola (&lt;i&gt;ct&lt;/i&gt;)² − &lt;i&gt;x&lt;/i&gt;² = 1 has area &lt;i&gt;φ&lt;/i&gt;/2, just as the circular sector of a rotation through &lt;i&gt;θ&lt;/i&gt; has area &lt;i&gt;θ&lt;/i&gt;/2.&lt;/p&gt;&lt;p&gt;Two boosts &lt;i&gt;φ&lt;/i&gt;₁ then &lt;i&gt;φ&lt;/i&gt;₂ make one boost through &lt;i&gt;φ&lt;/i&gt;₁ + &lt;i&gt;φ&lt;/i&gt;₂: rapidities add. Velocities do not: &lt;i&gt;β&lt;/i&gt; = tanh(&lt;i&gt;φ&lt;/i&gt;₁ + &lt;i&gt;φ&lt;/i&gt;₂) = (&lt;i&gt;β&lt;/i&gt;₁ + &lt;i&gt;β&lt;/i&gt;₂)/(1 + &lt;i&gt;β&lt;/i&gt;₁&lt;i&gt;β&lt;/i&gt;₂) is always below 1, whereas the Galilean sum &lt;i&gt;β&lt;/i&gt;₁ + &lt;i&gt;β&lt;/i&gt;₂ may reach 1 or more (shown in crimson).&lt;/p&gt;&lt;p&gt;An event E has its own hyperbolic angle, artanh(&lt;i&gt;x&lt;/i&gt;/&lt;i&gt;ct&lt;/i&gt;) when it is time-like and artanh(&lt;i&gt;ct&lt;/i&gt;/&lt;i&gt;x&lt;/i&gt;) when it is space-like; a boost through &lt;i&gt;φ&lt;/i&gt; lowers it by &lt;i&gt;φ&lt;/i&gt;. On the light lines (&lt;i&gt;s&lt;/i&gt;² = 0) it has none. Drag E, or reach it with Tab and move it with the arrow keys (Shift for larger steps). With &lt;b&gt;Move E with the boost&lt;/b&gt; the view is active: instead of E staying while its S′ coordinates change, E is drawn on the turning sheet of S′, as the point on the turning circle beside it: from where it stood at &lt;i&gt;φ&lt;/i&gt;₀ it goes to E = Λ(&lt;i&gt;φ&lt;/i&gt; − &lt;i&gt;φ&lt;/i&gt;₀)⁻¹·E₀ along its hyperbola, so its S′ coordinates stay what they were. At the edge of the diagram it stops, within reach.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Een lorentzboost is een &lt;b&gt;draaiing van de ruimtetijd over een hyperbolische hoek&lt;/b&gt;, de rapiditeit &lt;i&gt;φ&lt;/i&gt;. Een stelsel S′ dat met snelheid &lt;i&gt;β&lt;/i&gt;&amp;nbsp;=&amp;nbsp;&lt;i&gt;v&lt;/i&gt;/&lt;i&gt;c&lt;/i&gt; ten opzichte van S beweegt, heeft&lt;/p&gt;&lt;p align=center&gt;&lt;i&gt;β&lt;/i&gt; = tanh &lt;i&gt;φ&lt;/i&gt;,&amp;nbsp;&amp;nbsp; &lt;i&gt;γ&lt;/i&gt; = cosh &lt;i&gt;φ&lt;/i&gt;,&amp;nbsp;&amp;nbsp; &lt;i&gt;βγ&lt;/i&gt; = sinh &lt;i&gt;φ&lt;/i&gt;,&amp;nbsp;&amp;nbsp; &lt;i&gt;φ&lt;/i&gt; = artanh &lt;i&gt;β&lt;/i&gt; = ½ ln((1 + &lt;i&gt;β&lt;/i&gt;)/(1 − &lt;i&gt;β&lt;/i&gt;)),&lt;/p&gt;&lt;p&gt;en de coördinaten van een gebeurtenis in S′ zijn&lt;/p&gt;&lt;p align=center&gt;&lt;i&gt;x&lt;/i&gt;′ = &lt;i&gt;x&lt;/i&gt; cosh &lt;i&gt;φ&lt;/i&gt; − &lt;i&gt;ct&lt;/i&gt; sinh &lt;i&gt;φ&lt;/i&gt;,&amp;nbsp;&amp;nbsp; &lt;i&gt;ct&lt;/i&gt;′ = −&lt;i&gt;x&lt;/i&gt; sinh &lt;i&gt;φ&lt;/i&gt; + &lt;i&gt;ct&lt;/i&gt; cosh &lt;i&gt;φ&lt;/i&gt;.&lt;/p&gt;&lt;p&gt;Vergelijk de draaiing van het vlak over &lt;i&gt;θ&lt;/i&gt;: &lt;i&gt;x&lt;/i&gt;′ = &lt;i&gt;x&lt;/i&gt; cos &lt;i&gt;θ&lt;/i&gt; − &lt;i&gt;y&lt;/i&gt; sin &lt;i&gt;θ&lt;/i&gt;, &lt;i&gt;y&lt;/i&gt;′ = &lt;i&gt;x&lt;/i&gt; sin &lt;i&gt;θ&lt;/i&gt; + &lt;i&gt;y&lt;/i&gt; cos &lt;i&gt;θ&lt;/i&gt;. De twee matrices verschillen alleen in cos/cosh, sin/sinh en één teken. Een draaiing behoudt &lt;i&gt;x&lt;/i&gt;² + &lt;i&gt;y&lt;/i&gt;², dus punten bewegen over cirkels; een boost behoudt het interval &lt;i&gt;s&lt;/i&gt;² = &lt;i&gt;x&lt;/i&gt;² − (&lt;i&gt;ct&lt;/i&gt;)², dus elke gebeurtenis beweegt over haar eigen hyperbool &lt;i&gt;x&lt;/i&gt;² − (&lt;i&gt;ct&lt;/i&gt;)² = &lt;i&gt;s&lt;/i&gt;². De grijze hyperbolen &lt;i&gt;s&lt;/i&gt;² = ±1, ±4, ±9 blijven bij elke boost op hun plaats, zoals cirkels bij een draaiing.&lt;/p&gt;&lt;p&gt;De assen van S′ snijden de eenheidshyperbolen in (&lt;i&gt;γ&lt;/i&gt;, &lt;i&gt;βγ&lt;/i&gt;) op de &lt;i&gt;x&lt;/i&gt;′-as en in (&lt;i&gt;βγ&lt;/i&gt;, &lt;i&gt;γ&lt;/i&gt;) op de &lt;i&gt;ct&lt;/i&gt;′-as: daar zet S′ zijn eenheidsstreepjes. De gearceerde sector tussen de &lt;i&gt;ct&lt;/i&gt;-as, de &lt;i&gt;ct&lt;/i&gt;′-as en de hyperbool (&lt;i&gt;ct&lt;/i&gt;)² − &lt;i&gt;x&lt;/i&gt;² = 1 heeft oppervlakte &lt;i&gt;φ&lt;/i&gt;/2, net zoals de cirkelsector van een draaiing over &lt;i&gt;θ&lt;/i&gt; oppervlakte &lt;i&gt;θ&lt;/i&gt;/2 heeft.&lt;/p&gt;&lt;p&gt;Twee boosts &lt;i&gt;φ&lt;/i&gt;₁ en daarna &lt;i&gt;φ&lt;/i&gt;₂ vormen één boost over &lt;i&gt;φ&lt;/i&gt;₁ + &lt;i&gt;φ&lt;/i&gt;₂: rapiditeiten tellen op. Snelheden niet: &lt;i&gt;β&lt;/i&gt; = tanh(&lt;i&gt;φ&lt;/i&gt;₁ + &lt;i&gt;φ&lt;/i&gt;₂) = (&lt;i&gt;β&lt;/i&gt;₁ + &lt;i&gt;β&lt;/i&gt;₂)/(1 + &lt;i&gt;β&lt;/i&gt;₁&lt;i&gt;β&lt;/i&gt;₂) blijft altijd onder 1, terwijl de galileïsche som &lt;i&gt;β&lt;/i&gt;₁ + &lt;i&gt;β&lt;/i&gt;₂ 1 kan bereiken of overschrijden (in karmijnrood getoond).&lt;/p&gt;&lt;p&gt;Een gebeurtenis E heeft haar eigen hyperbolische hoek, artanh(&lt;i&gt;x&lt;/i&gt;/&lt;i&gt;ct&lt;/i&gt;) als ze tijdachtig is en artanh(&lt;i&gt;ct&lt;/i&gt;/&lt;i&gt;x&lt;/i&gt;) als ze ruimteachtig is; een boost over &lt;i&gt;φ&lt;/i&gt; verlaagt die met &lt;i&gt;φ&lt;/i&gt;. Op de lichtlijnen (&lt;i&gt;s&lt;/i&gt;² = 0) heeft ze er geen. Sleep E, of bereik het met Tab en verplaats het met de pijltjestoetsen (met Shift in grotere stappen). Met &lt;b&gt;E met de boost meebewegen&lt;/b&gt; is de weergave actief: in plaats van dat E blijft staan terwijl zijn coördinaten in S′ veranderen, wordt E getekend op het meedraaiende blad van S′, zoals het punt op de draaiende cirkel ernaast: vanaf waar het bij &lt;i&gt;φ&lt;/i&gt;₀ stond, gaat het langs zijn hyperbool naar E = Λ(&lt;i&gt;φ&lt;/i&gt; − &lt;i&gt;φ&lt;/i&gt;₀)⁻¹·E₀, zodat zijn coördinaten in S′ blijven wat ze waren. Aan de rand van het diagram blijft het staan, binnen bereik.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>A body needs at least one leg.</source>
        <translation>Een lichaam heeft minstens één traject nodig.</translation>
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
        <source>Angle of the ct′ axis, atan β :</source>
        <translation>Hoek van de ct′-as, atan β :</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Snelheid</translation>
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
        <source>Aurivel starts in this language from its next start.</source>
        <translation>Aurivel start vanaf de volgende keer in deze taal.</translation>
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
        <source>Flashes need a direction.</source>
        <translation>Flitsen hebben een richting nodig.</translation>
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
        <source>Light (relativistic)</source>
        <translation>Licht (relativistisch)</translation>
    </message>
    <message>
        <source>Light clock along the motion</source>
        <translation>Lichtklok langs de beweging</translation>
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
        <source>Numerical Values</source>
        <translation>Getalwaarden</translation>
    </message>
    <message>
        <source>O=O′</source>
        <translation>O=O′</translation>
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
        <source>Rotation of the plane through θ = φ</source>
        <translation>Rotatie van het vlak over θ = φ</translation>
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
        <source>Second boost: S″ relative to S′</source>
        <translation>Tweede boost: S″ ten opzichte van S′</translation>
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
        <source>The duration must be greater than 0.</source>
        <translation>De duur moet groter dan 0 zijn.</translation>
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
        <source>behind (0°)</source>
        <translation>achter (0°)</translation>
    </message>
    <message>
        <source>behind (180°)</source>
        <translation>achter (180°)</translation>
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
        <source>colour seen</source>
        <translation>geziene kleur</translation>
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
        <source>ct′</source>
        <translation>ct′</translation>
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
        <source>t′=1</source>
        <translation>t′=1</translation>
    </message>
    <message>
        <source>t′=2</source>
        <translation>t′=2</translation>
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
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>x :</source>
        <translation>x :</translation>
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
</context>
</TS>
