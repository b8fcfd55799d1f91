#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace coachline {

/// The texts of assets/KVTLOC.txt in the device's language. Each line of that file is an empty
/// field, the line's number from 0, and the text in each language, joined by commas.
class ZorvLocalizeBase : public Component {
 public:
  /// In the order of the file's columns; `kLanguages` says more of each.
  enum class Languages { ENG, SPAN, GER, POR, RUS, JPN, HIN, ARAB, TUR };

  /// A language as the settings show it and as the device names it.
  struct Language {
    Languages id;
    std::string_view code;  ///< The device's two-letter code.
    std::string_view name;  ///< In the language itself.
    bool fromDevice;        ///< Chosen when the device speaks it.
  };
  /// Every language, in the order of the file's columns. A new one is a new column too.
  static constexpr std::array kLanguages{
      Language{Languages::ENG, "en", "English", true},
      Language{Languages::SPAN, "es", "Español", true},
      Language{Languages::GER, "de", "Deutsch", true},
      Language{Languages::POR, "pt", "Português", true},
      Language{Languages::RUS, "ru", "Русский", true},
      Language{Languages::JPN, "ja", "日本語", true},
      Language{Languages::HIN, "hi", "हिन्दी", false},
      Language{Languages::ARAB, "ar", "العربية", true},
      Language{Languages::TUR, "tr", "Türkçe", true},
  };
  /// A line of the file: an empty field, its number, and a text in each language.
  static constexpr std::size_t kFieldsPerRecord = 2 + kLanguages.size();

  static inline Ref<ZorvLocalizeBase> Instance;
  /// Texts that rules hand over appear as they are written.
  static std::string FindID(std::string text) { return text; }

  void Awake() override;
  void CheckLanguage();
  void TestCheckLanguage() { ParseFile(langs); }
  void ParseFile(Languages language);
  /// Reads a translation file's text. A line with too many or too few fields is logged with its
  /// number, and gives its English text in every language.
  void Parse(std::string_view file, Languages language, std::string_view fileName = "KVTLOC.txt");

  /// The text of a record; for an unknown one, the text that was found last.
  const std::string& ChangeLanguage(int id);
  /// The translation of an English text, or the text itself if there is none.
  std::string Translate(const std::string& english) const;

  /// With `Test`, `langs` is used in place of the device's language.
  bool Test = false;
  Languages langs = Languages::ENG;
  Languages selectedLaungee = Languages::ENG;

 private:
  std::vector<std::string> words, engWords, langID;
  std::string localizeStr;
};

/// Fills a panel's labels by record number, shortly after it is first shown.
class ZorvLocalizer : public Component {
 public:
  struct Entry {
    int stringID = 0;
    Ref<Label> _uiLabel;
    std::string originalStr;
  };

  void Start() override;

  // Tools for preparing a translation.
  void CheckStrings();
  void FillTextArea();
  void FillID();

  std::vector<Entry> LocalizeString;
  std::string allStrings;

 private:
  void Wait();
};

}  // namespace coachline
