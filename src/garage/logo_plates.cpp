/*
 * Puts the company's stored name and logo on bus plates and on the garage wall. Start builds the
 * bus plates; after a rename, ChangeNameAndLogo rewrites the name plates kept in the list. The
 * wall sign is separate and changes only when CompanyInfoOnWalls is called.
 */
#include "garage/logo_plates.h"

#include "core/pref_manager_bus.h"
#include "core/save_keys.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_3d.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"

namespace coachline {
namespace {

LogoandCorpName& AddPlate(GameObject& slot) {
  return *Instantiate(Resources::RequireTemplate(LogoandCorpSystem::kPlateTemplate), slot)
              .Get<LogoandCorpName>();
}

}  // namespace

void LogoandCorpSystem::InstantiateLogo() {
  // The cast turns a negative index into a huge one, so the single bounds check below covers both
  // ends and leaves the plate's own material.
  const auto logo = static_cast<size_t>(keys::Logo.Get());
  for (const auto& slot : logoPosition) {
    LogoandCorpName& plate = AddPlate(*slot);
    plate.corpName->Owner().SetActive(false);
    if (logo < plate.LogoMaterial.size()) plate.Logo->material = plate.LogoMaterial[logo];
  }
  for (const auto& slot : NamePosition) {
    LogoandCorpName& plate = AddPlate(*slot);
    plate.Logo->Owner().SetActive(false);
    tempNamePrefabList.emplace_back(plate);
  }
  ChangeNameAndLogo();
}

void LogoandCorpSystem::ChangeNameAndLogo() {
  for (const auto& plate : tempNamePrefabList) plate->corpName->text = PrefManagerBus::CorpName();
}

void FirmLogoOnWalls::CompanyInfoOnWalls() {
  firmName->text = firmName2->text = PrefManagerBus::CorpName();
  const auto logo = Resources::Load<Texture>("FirmLogos/" + std::to_string(keys::Logo.Get()));
  // A number without a texture keeps the sign's present one.
  if (logo) companyLogoMat->texture = logo;
}

}  // namespace coachline
