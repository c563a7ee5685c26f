"""One tune for each island: two strains of eight bars, played A A B A with changing voices."""

from .score import Score

# General MIDI programs and drum keys.
GLOCKENSPIEL, MARIMBA, ACCORDION, NYLON_GUITAR, UPRIGHT_BASS = 9, 12, 21, 24, 32
PIZZICATO, STRINGS, TUBA, HORN, FLUTE, PAN_FLUTE = 45, 48, 58, 60, 73, 75
KALIMBA, FIDDLE, STEEL_DRUMS = 108, 110, 114
KICK, RIM, SNARE, LOW_TOM, TAMBOURINE, HIGH_BONGO = 36, 37, 38, 41, 54, 60
HIGH_CONGA, LOW_CONGA, MARACAS, WOOD_BLOCK = 63, 64, 70, 77

WHOLE_TUNE = range(32)
AFTER_OPENING = range(8, 32)
SECOND_STRAIN = range(16, 24)
SECOND_HALF = range(16, 32)


def form(first, second):
    return f"{first} {first} {second} {first}"


def beach():
    """An easy calypso in F."""
    first = (
        "A4 C5:2 F5 - F5 E5 F5 | G5:2 F5 D5:3 -:2 | E5 G5:2 C5 - E5 D5 C5 | D5:2 C5 A4:3 -:2 |"
        "A4 C5:2 F5 - A5 G5 F5 | Bb5:2 A5 G5:2 F5 D5:2 | C5 E5:2 G5 - Bb4 D5 E5 | F5:5 -:3"
    )
    second = (
        "D5:3 F5:3 Bb5:2 | A5:3 G5 F5:4 | G5:3 D5:3 F5:2 | E5:3 D5 C5:4 |"
        "D5:3 F5:3 A5:2 | Bb5:3 A5 G5:2 F5:2 | G5:2 A5 Bb5:2 A5 G5 F5 | G5:4 E5 D5 C5 Bb4"
    )
    score = Score(232, 8, form("F Bb C F F Gm C F", "Bb F Gm C Dm Bb Gm C"))
    pans, flute = score.instrument(STEEL_DRUMS, 104, 0.15), score.instrument(FLUTE, 84, -0.15)
    marimba = score.instrument(MARIMBA, 74, 0.5)
    for bar in (0, 8, 24):
        score.melody(pans, bar, first)
    score.melody(flute, 16, second)
    score.melody(flute, 24, first)
    score.accompany(marimba, AFTER_OPENING, "1 5 8 - 10 8 5 -", 53)
    score.accompany(score.instrument(NYLON_GUITAR, 72, -0.5), WHOLE_TUNE, "- c - c - c c -", 57, 0.6)
    score.accompany(score.instrument(UPRIGHT_BASS, 104), WHOLE_TUNE, "1:3 3:3 5:2", 34)
    score.accompany(score.instrument(STRINGS, 52), SECOND_STRAIN, "c:8", 55, 1)
    score.drum(MARACAS, WHOLE_TUNE, "x o o x o o x o", 0.7)
    score.drum(KICK, AFTER_OPENING, "x:4 o:4", 0.75)
    score.drum(RIM, AFTER_OPENING, "-:3 x:3 x:2", 0.6)
    score.drum(HIGH_CONGA, SECOND_HALF, "-:2 o:4 x o", 0.7)
    return score


def jungle():
    """Drums and pipes in E Dorian."""
    first = (
        "E5:3 G5 B5:2 A5 G5 | A5:2 E5:5 - | D5 E5 G5:2 F#5 E5 D5:2 | B4:6 -:2 |"
        "E5:3 G5 B5:2 D6:2 | C#6:2 A5:4 E5:2 | F#5 A5 F#5 E5 D5:2 F#5:2 | E5:6 -:2"
    )
    second = (
        "G4 B4 D5 G5 - D5 B4 D5 | F#5:2 D5 A4 - A4 D5 F#5 | E5 C#5 A4 C#5 E5:2 A5:2 | G5:2 E5:2 B4:2 -:2 |"
        "G4 B4 D5 G5 - A5 B5 G5 | A5:2 F#5 D5 - D5 E5 F#5 | E5:2 C#5:2 A4 B4 C#5 E5 | F#5:3 D5 B4:2 -:2"
    )
    score = Score(216, 8, form("Em A G Bm Em A D Em", "G D A Em G D A Bm"))
    pipes, marimba = score.instrument(PAN_FLUTE, 86, -0.15), score.instrument(MARIMBA, 110, 0.25)
    score.melody(marimba, 0, first, -1)
    score.melody(pipes, 8, first)
    score.melody(marimba, 16, second)
    score.melody(pipes, 24, first)
    score.melody(score.instrument(HORN, 72, 0.3), 24, first, -1)
    score.accompany(score.instrument(KALIMBA, 78, -0.5), WHOLE_TUNE, "1 5 8 5 10 8 5 8", 52)
    score.accompany(score.instrument(UPRIGHT_BASS, 104), WHOLE_TUNE, "1:3 1 -:2 5 8", 33)
    score.accompany(score.instrument(STRINGS, 54), AFTER_OPENING, "c:8", 52, 1)
    score.drum(LOW_TOM, WHOLE_TUNE, "x:3 o:3 x:2", 0.8)
    score.drum(LOW_CONGA, WHOLE_TUNE, "-:2 x:2 o x -:2", 0.75)
    score.drum(HIGH_BONGO, AFTER_OPENING, "- o - x - o:0.5 o:0.5 x o", 0.65)
    score.drum(MARACAS, AFTER_OPENING, "o x o x o x o x", 0.55)
    score.drum(WOOD_BLOCK, SECOND_STRAIN, "x:3 x:3 o:2", 0.55)
    return score


def harbour():
    """A shanty in D minor, in six-eight."""
    first = (
        "A4:2 D5 F5:2 D5 | A5:2 G5 F5 E5 D5 | G4:2 C5 E5:2 C5 | G5:2 F5 E5 D5 C5 |"
        "F5:2 D5 Bb4 D5 F5 | A5:2 F5 C5:2 F5 | E5 G5 F5 E5:2 C#5 | D5:5 -"
    )
    second = (
        "C5 F5 G5 A5:3 | G5 E5 C5 G5:3 | F5 G5 A5 D6:2 A5 | C6:2 A5 E5:3 |"
        "D5 F5 Bb5 Bb5 A5 G5 | A5:2 F5 C5:2 A4 | Bb4 D5 G5 Bb5:2 G5 | A5:3 E5 C#5 A4"
    )
    score = Score(246, 6, form("Dm Dm C C Bb F A Dm", "F C Dm Am Bb F Gm A"))
    accordion, fiddle = score.instrument(ACCORDION, 96, -0.2), score.instrument(FIDDLE, 80, 0.25)
    score.melody(accordion, 0, first)
    score.melody(fiddle, 8, first)
    score.melody(score.instrument(FLUTE, 86, 0.1), 16, second)
    score.melody(score.instrument(GLOCKENSPIEL, 50, 0.4), 16, second)
    score.melody(accordion, 24, first, -1)
    score.melody(fiddle, 24, first)
    score.accompany(score.instrument(TUBA, 88), WHOLE_TUNE, "1:2 - 5:2 -", 33)
    score.accompany(score.instrument(NYLON_GUITAR, 74, -0.5), WHOLE_TUNE, "- c c - c c", 53, 0.6)
    score.accompany(score.instrument(PIZZICATO, 70, 0.5), AFTER_OPENING, "1:2 5 8:2 5", 50)
    score.accompany(score.instrument(HORN, 56, -0.3), SECOND_HALF, "c:6", 53, 0.97)
    score.drum(KICK, WHOLE_TUNE, "x:3 o:3", 0.8)
    score.drum(TAMBOURINE, AFTER_OPENING, "-:2 o x:2 o", 0.6)
    score.drum(SNARE, range(24, 32), "-:2 o x o o", 0.55)
    return score


TUNES = {"beach": beach, "jungle": jungle, "harbour": harbour}
