/*
 * Composes a looping tune from a style and registers it as a clip. Time is counted in bars of
 * eight eighths and pitch in degrees of a major scale; `At` and `Hz` turn these into seconds and
 * hertz for the layers. The layers that get the echo are written before it, and bass and drums
 * after it, so that they stay dry. The melody's random choices hang on the style's seed, so a
 * style keeps its tune.
 */
#include "content/sounds/music.h"

#include "engine/audio/audio_clip.h"

namespace coachline {
namespace {
constexpr int kVerses = 3;
constexpr int kBarsPerVerse = 8;
constexpr int kStepsPerBar = 8;
constexpr int kOctave = 7;  // scale degrees

/// Writes a style into a synthesiser bar by bar.
class Band {
 public:
  // A beat holds two eighths, hence 30 and not 60: at 100 beats a minute a step is 0.3 s.
  Band(const MusicStyle& tune, Synth& output)
      : style(tune), synth(output), step(30 / tune.beatsPerMinute) {}

  void Play() {
    for (int bar = 0; bar < kVerses * kBarsPerVerse; ++bar) {
      const int chord = style.chords[bar % kBarsPerVerse];
      Pad(bar, chord);
      Arpeggio(bar, chord);
      // The middle verse rests from the tune, so that it comes back fresh.
      if (bar / kBarsPerVerse != 1) Melody(bar, chord);
    }
    synth.Echo(3 * step, 0.27f).LowPass(4500);
    for (int bar = 0; bar < kVerses * kBarsPerVerse; ++bar) {
      Bass(bar, style.chords[bar % kBarsPerVerse]);
      if (style.beat != MusicStyle::Beat::None) Drums(bar);
    }
  }

 private:
  // Bar 1, eighth 3 with a swing of 0.3 falls 11.3 steps in; at 80 beats a minute, that is 4.24 s.
  float At(int bar, int eighth) const {
    return (static_cast<float>(bar * kStepsPerBar + eighth) + (eighth % 2 ? style.swing : 0)) *
           step;
  }

  // Degrees past 6 carry into the next octave: degree 9 in octave -1 is 4 semitones above the key
  // note. A negative degree would index outside the scale.
  float Hz(int degree, int octave) const {
    constexpr int kMajorScale[kOctave] = {0, 2, 4, 5, 7, 9, 11};
    const int semitones = kMajorScale[degree % kOctave] + 12 * (degree / kOctave + octave);
    return Synth::Note(style.keyNote + static_cast<float>(semitones));
  }

  void Pad(int bar, int chord) {
    for (int interval : {0, 2, 4}) {
      for (float detune : {0.998f, 1.002f}) {
        synth << Note{At(bar, 0), 9.5f * step,  Hz((chord + interval) % kOctave, -1) * detune,
                      0.055f,     Timbre::Keys, 2 * step,
                      3 * step};
      }
    }
  }

  void Arpeggio(int bar, int chord) {
    constexpr int kPattern[kStepsPerBar] = {0, 4, 7, 4, 9, 7, 4, 2};
    for (int eighth = 0; eighth < kStepsPerBar; ++eighth) {
      synth << Note{At(bar, eighth), 2.5f * step, Hz(chord + kPattern[eighth], -1),
                    eighth % 2 ? 0.09f : 0.13f, style.arpeggio};
    }
  }

  // Bars share their rhythm and shape in the pattern A B A C, so the tune has a hook.
  void Melody(int bar, int chord) {
    constexpr const char* kRhythms[] = {"x..x..x.", "x.xx..x.", "x...x.xx", "..x.xx..", "x.x.x..."};
    constexpr int kPhrase[] = {0, 1, 0, 2};
    // Bars with the same phrase number restart the same random sequence: seed 11 gives 341, 342,
    // 341, 343. In the last verse the odd bars add 7 and so draw from another one.
    Rng rng(style.seed * 31 + kPhrase[bar % 4] + (bar >= 2 * kBarsPerVerse && bar % 2 ? 7 : 0));
    const std::string_view rhythm = bar % 4 == 3 ? "x.x....." : rng.Pick(kRhythms);
    int tone = rng.Range(0, 3);
    for (int eighth = 0; eighth < kStepsPerBar; ++eighth) {
      if (rhythm[eighth] != 'x') continue;
      // With no further hit `find` returns its largest value, and the cap makes the note count to
      // the bar's end.
      const int next =
          static_cast<int>(std::min<std::size_t>(rhythm.find('x', eighth + 1), kStepsPerBar));
      // Notes of the chord, with a passing one only on a short off-beat.
      const int passing = eighth % 2 && next == eighth + 1 ? 1 : 0;
      // The 5 and the 2 make up an octave, so the fold keeps the scale degree while holding the
      // tune to 2 through 8: chord 5 with tone 2 is degree 9, played as 2.
      const int degree = (chord + 2 * tone + passing + 5) % kOctave + 2;
      synth << Note{At(bar, eighth), static_cast<float>(next - eighth + 2) * step,
                    Hz(degree, 0),   0.26f,
                    style.lead,      0.012f};
      tone = (tone + rng.Range(1, 3)) % 3;
    }
  }

  void Bass(int bar, int chord) {
    const bool driving = style.beat == MusicStyle::Beat::Steady;
    for (int eighth = 0; eighth < kStepsPerBar; ++eighth) {
      if (!driving && eighth != 0 && eighth != 3 && eighth != 6) continue;
      const int degree = eighth == 6 ? (chord + 4) % kOctave : chord;
      synth << Note{At(bar, eighth), (driving ? 1.3f : 3.2f) * step,
                    Hz(degree, -2),  0.33f,
                    Timbre::Keys,    0.01f};
    }
  }

  void Drums(int bar) {
    const bool steady = style.beat == MusicStyle::Beat::Steady;
    for (int eighth = 0; eighth < kStepsPerBar; ++eighth) {
      const float at = At(bar, eighth);
      if (steady ? eighth % 2 == 0 : eighth == 0 || eighth == 5) {
        synth << Note{.at = at, .seconds = 0.2f, .hz = 105, .gain = 0.45f, .endHz = 20};
      }
      if (eighth % 4 == 2) synth << Puff{at, 0.16f, 700, 3800, steady ? 0.17f : 0.1f};
      synth << Puff{at, 0.06f, 5000, 9000, eighth % 2 ? 0.05f : 0.028f};
    }
  }

  const MusicStyle& style;
  Synth& synth;
  float step;  // an eighth note, in seconds
};
}  // namespace

void RegisterTune(std::string_view path, const MusicStyle& style) {
  const float seconds = kVerses * kBarsPerVerse * kStepsPerBar * 30 / style.beatsPerMinute;
  // The style is copied, because a caller may pass a temporary, as the garage does, and `Band`
  // keeps only a reference to the one it is given.
  const auto play = [style](Synth& synth) {
    Band(style, synth).Play();
    synth.Normalize(0.5f);
  };
  RegisterClip(path, seconds, play, AudioClip::Kind::Loop);
}

}  // namespace coachline
