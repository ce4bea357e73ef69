#pragma once

#include <QObject>
#include <QString>
#include <QVector>
#include <cstdint>

#include "core/interfaces/Platform.h"
#include "core/menus/MultiConfigCommand.h"
#include "core/settings/ProfileStore.h"
#include "gui/layouts/MainWindowLayout.h"

namespace bootdeck {

// The twelve preset buttons of the main window and what they stand for: the button
// captions and the description list built from the settings file, the current preset (the
// element last selected), Set mode and the preset list's map. It acts on the preset group
// of the main window's controls; Set mode is the state of the Set box itself.
class PresetSlots : public QObject {
  Q_OBJECT
 public:
  // dos and lineFeed belong to the main window, which fills them while it loads.
  PresetSlots(const MainWindowControls& controls, const Platform& platform, ProfileStore& profile,
              const DosInfo& dos, const QString& lineFeed);

  int16_t currentPreset() const { return currentPreset_; }
  bool setMode() const;

  // Selects a preset button; its click event runs only when it was not selected before.
  void SelectElement(int element);
  // The list of descriptions and the captions of buttons 1 to 10 (and 11), from the file.
  void FillPresetList();
  // Selects the stored Preset, taking up or hiding the MultiConfig preset first.
  void SelectStartupPreset();
  // Stores the live start-up files as preset n at the first start.
  void MakeBackupPreset(int16_t n);
  // Clear: the fields of Manual, or a preset freed.
  void ClearOperation();

 private:
  void OnPresetButtonClick(int element);
  void OnSetBoxClick(bool checked);
  void OnPresetListPick(int entry);
  void StorePreset(int16_t n);
  void LoadButtonCaption(int16_t n);
  QString PresetListDescription(int16_t n);
  void LoadPreset(int16_t n);
  bool CheckPresetFile(const QString& path);
  void SyncPresetList();
  bool ListShowsCurrentPreset();
  void UpdatePresetListEntry();

  const MainWindowControls& c_;
  const Platform& platform_;
  ProfileStore& profile_;
  const DosInfo& dos_;
  const QString& lineFeed_;

  int16_t currentPreset_ = 0;
  // The preset number that each entry of the description list stands for.
  QVector<int16_t> presetMap_;
};

}  // namespace bootdeck
