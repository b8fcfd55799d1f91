#pragma once

#include <vector>

#include "engine/render/fwd.h"
#include "engine/scene/template.h"

namespace coachline {

/// One plate on a bus: it shows the company's logo or its name.
class LogoandCorpName : public Component {
 public:
  Ref<MeshRenderer> Logo;
  Ref<Text3D> corpName;
  std::vector<MaterialPtr> LogoMaterial;  ///< By logo index.
};

/// Puts the company's plates on a bus. A plate is read looking along its slot's +z.
class LogoandCorpSystem : public Component {
 public:
  static constexpr char kPlateTemplate[] = "Misc/CompanyPlate";

  RefList<GameObject> logoPosition, NamePosition;

  void InstantiateLogo();
  /// The names follow the stored one; the logos stay as they were made.
  void ChangeNameAndLogo();

  void Start() override { InstantiateLogo(); }

 private:
  RefList<LogoandCorpName> tempNamePrefabList;
};

/// The company's sign on the garage wall.
class FirmLogoOnWalls : public Component {
 public:
  static inline Ref<FirmLogoOnWalls> Instance;

  Ref<Text3D> firmName, firmName2;
  MaterialPtr companyLogoMat;

  void CompanyInfoOnWalls();

  void Awake() override { Instance = this; }
};

}  // namespace coachline
