#pragma once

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
  /// In the order of the file's columns.
  enum class Languages { ENG, SPAN, GER, POR, RUS, JPN, HIN, ARAB, TUR };

  static inline Ref<ZorvLocalizeBase> Instance;
  /// Texts that rules hand over appear as they are written.
  static std::string FindID(std::string text) { return text; }

  void Awake() override;
  void CheckLanguage();
  void TestCheckLanguage() { ParseFile(langs); }
  void ParseFile(Languages language);
  void Parse(std::string_view file, Languages language);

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
