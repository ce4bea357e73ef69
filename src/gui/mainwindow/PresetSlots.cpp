#include "gui/mainwindow/PresetSlots.h"

#include "core/dos/DosError.h"
#include "core/settings/Preferences.h"
#include "core/settings/ProfileMessages.h"
#include "core/settings/SettingsKeys.h"
#include "core/settings/StoredPreset.h"
#include "core/use/BackupPreset.h"
#include "core/use/PresetAssignment.h"

namespace bootdeck {

using namespace settings;

namespace {

bool IsDeletedDescription(const QString& text) {
  return text.toUpper() == QStringLiteral("(DELETED)");
}

}  // namespace

PresetSlots::PresetSlots(const MainWindowControls& controls, const Platform& platform,
                         ProfileStore& profile, const DosInfo& dos, const QString& lineFeed)
    : c_(controls),
      platform_(platform),
      profile_(profile),
      dos_(dos),
      lineFeed_(lineFeed),
      presetMap_{kManualPreset} {
  // Direct connections: the handlers rely on each other running inside the setting call.
  for (int element = 0; element < static_cast<int>(c_.presetButtons.size()); ++element) {
    connect(c_.presetButtons[element], &QRadioButton::toggled, this, [this, element](bool on) {
      if (on) OnPresetButtonClick(element);
    });
  }
  connect(c_.setBox, &QCheckBox::toggled, this, &PresetSlots::OnSetBoxClick);
  connect(c_.presetList, &QComboBox::activated, this, &PresetSlots::OnPresetListPick);
}

bool PresetSlots::setMode() const {
  return c_.setBox->isChecked();
}

void PresetSlots::OnPresetButtonClick(int element) {
  currentPreset_ = static_cast<int16_t>(element);
  if (element == kManualPreset) return;

  if (setMode()) {
    c_.setBox->setChecked(false);  // leaves Set mode, taking up the typed label
    if (element == kMultiConfigPreset) {
      platform_.ui.MsgBox(kReservedPresetMessage, BoxStyle::kStop);
      SelectElement(kManualPreset);
      return;
    }
    StorePreset(currentPreset_);
    LoadButtonCaption(currentPreset_);
    UpdatePresetListEntry();
    return;
  }

  LoadPreset(currentPreset_);
  if (!ListShowsCurrentPreset()) SyncPresetList();
}

// Every change of the box switches the mode, so its check state is the mode.
void PresetSlots::OnSetBoxClick(bool checked) {
  if (checked) {
    // With Manual selected, a click on any preset button, the one that was selected too,
    // raises its click event and so stores the fields.
    SelectElement(kManualPreset);
    c_.labelEntry->setText(c_.labelField->caption());
    c_.descriptionEntry->setText(c_.presetList->currentText());
    c_.labelEntry->show();
    c_.descriptionEntry->show();
    c_.labelField->hide();
    c_.presetList->hide();
  } else {
    c_.labelField->setCaption(c_.labelEntry->text());
    c_.labelEntry->hide();
    c_.descriptionEntry->hide();
    c_.labelField->show();
    c_.presetList->show();
  }
}

void PresetSlots::OnPresetListPick(int entry) {
  if (entry < 0 || entry >= presetMap_.size()) return;
  SelectElement(presetMap_.at(entry));
}

// Selecting an element raises its click event only when it was not selected before.
void PresetSlots::SelectElement(int element) {
  c_.presetButtons.at(element)->setChecked(true);
}

void PresetSlots::StorePreset(int16_t n) {
  bootdeck::StorePreset(profile_, platform_.ui,
                        {n, c_.labelField->caption(), c_.autoexecField->caption(),
                         c_.configField->caption(), c_.descriptionEntry->text()});
}

void PresetSlots::LoadButtonCaption(int16_t n) {
  const TextRead label = profile_.Read(PresetSection(n), kLabel.WithDefault(DefaultPresetLabel(n)));
  if (!label) {
    ReportSettingsFailure(platform_.ui, label.failure, FailureWording::kGetProfileStringKey);
    return;
  }
  SetButtonCaption(c_.presetButtons.at(n), label.value);
}

QString PresetSlots::PresetListDescription(int16_t n) {
  const TextRead description = profile_.Read(PresetSection(n), kDescription);
  ReportRefusal(platform_.ui, description.failure);
  if (!description || IsDeletedDescription(description.value)) return QString();
  return description.value;
}

void PresetSlots::LoadPreset(int16_t n) {
  const PresetReading reading = ReadStoredPreset(profile_, n);
  const StoredPreset& preset = reading.preset;
  const auto showFile = [this](Panel3D* field, const QString& path) {
    field->setCaption(path);
    if (path.toUpper() != kNoFile.toUpper()) CheckPresetFile(path);
  };
  // Each field shows the key read for it; from a key that cannot be read on, the fields stay
  // as they were.
  if (reading.keysRead >= 1) c_.labelField->setCaption(preset.label);
  if (reading.keysRead >= 2) showFile(c_.autoexecField, preset.autoexec);
  if (reading.keysRead >= 3) showFile(c_.configField, preset.config);
  if (!reading.complete()) {
    ReportSettingsFailure(platform_.ui, *reading.failure, FailureWording::kGetProfileString);
  }
}

// Tells the user when a preset's file cannot be found; the field keeps the path anyway.
bool PresetSlots::CheckPresetFile(const QString& path) {
  try {
    platform_.files.FileSize(path);
    return true;
  } catch (const DosError& error) {
    platform_.ui.MsgBox(tr("The file %1 could not be located. ").arg(path.toUpper()) + lineFeed_ +
                            tr("You must re-Set this preset button in order to Use it."),
                        BoxStyle::kStop, ApplicationTitle(), error.HostDetails());
    return false;
  }
}

void PresetSlots::FillPresetList() {
  c_.presetList->clear();
  c_.presetList->addItem(kNoneEntry);
  presetMap_ = {kManualPreset};

  const int16_t last = dos_.dosVersion < 6 ? kLastUserPreset : kMultiConfigPreset;
  for (int16_t n = kFirstPreset; n <= last; ++n) {
    LoadButtonCaption(n);
    const QString description = PresetListDescription(n);
    if (!description.isEmpty()) {
      c_.presetList->addItem(description);
      presetMap_.append(n);
    }
  }
  SyncPresetList();
}

void PresetSlots::SyncPresetList() {
  const qsizetype entry = presetMap_.indexOf(currentPreset_);
  c_.presetList->setCurrentIndex(entry >= 0 ? static_cast<int>(entry) : 0);
}

bool PresetSlots::ListShowsCurrentPreset() {
  const int entry = c_.presetList->currentIndex();
  return entry >= 0 && entry < presetMap_.size() && presetMap_.at(entry) == currentPreset_;
}

void PresetSlots::UpdatePresetListEntry() {
  const qsizetype entry = presetMap_.indexOf(currentPreset_);
  const QString description = c_.descriptionEntry->text();
  if (entry >= 0 && !IsDeletedDescription(description)) {
    c_.presetList->removeItem(static_cast<int>(entry));
    c_.presetList->insertItem(static_cast<int>(entry), description);
    c_.presetList->setCurrentIndex(static_cast<int>(entry));
    return;
  }
  FillPresetList();
}

void PresetSlots::SelectStartupPreset() {
  currentPreset_ = Preferences(profile_).Preset();
  // Only a hand-edited file holds another number; there is no element to select for it.
  if (currentPreset_ < kManualPreset || currentPreset_ > kMultiConfigPreset) {
    currentPreset_ = kManualPreset;
  }

  LoadButtonCaption(kMultiConfigPreset);
  QRadioButton* multiConfig = c_.presetButtons.at(kMultiConfigPreset);
  if (multiConfig->text().left(6).toUpper() == QStringLiteral("PRESET")) {
    multiConfig->hide();
    if (currentPreset_ == kMultiConfigPreset) currentPreset_ = kFirstPreset;
  } else {
    if (dos_.dosVersion >= 6 && presetMap_.last() != kMultiConfigPreset) {
      c_.presetList->addItem(PresetListDescription(kMultiConfigPreset));
      presetMap_.append(kMultiConfigPreset);
    }
    multiConfig->show();
  }
  // The Setup command runs this again. A selection of another preset loads it; left in Set
  // mode, it would store the fields over that preset instead, unasked. Manual, the preset of
  // Set mode, selects nothing anew, so Set mode and what was typed stay.
  if (setMode() && currentPreset_ != kManualPreset) c_.setBox->setChecked(false);
  SelectElement(currentPreset_);
}

void PresetSlots::MakeBackupPreset(int16_t n) {
  if (!BackupPresetWanted(profile_, n)) return;
  c_.autoexecField->setCaption(kBackupAutoexec);
  c_.configField->setCaption(kBackupConfig);
  const std::optional<StoredPreset> backup = MakeBackupCopies(platform_, n);
  if (!backup) return;
  // Stored as the user stores a preset, through Set mode: the caption and the list follow.
  c_.labelField->setCaption(backup->label);
  c_.setBox->setChecked(true);
  c_.descriptionEntry->setText(backup->description);
  SelectElement(n);
}

void PresetSlots::ClearOperation() {
  const int16_t n = currentPreset_;
  if (n == kManualPreset) {
    c_.labelField->setCaption(kNoFile);
    c_.autoexecField->setCaption(kNoFile);
    c_.configField->setCaption(kNoFile);
    SyncPresetList();
    return;
  }

  // The fields take what the freed slot holds, and are stored from there as a Set stores.
  const StoredPreset cleared = ClearedPreset(n);
  c_.labelField->setCaption(cleared.label);
  c_.autoexecField->setCaption(cleared.autoexec);
  c_.configField->setCaption(cleared.config);
  if (n == kMultiConfigPreset) {
    // Stored as deleted too, and the list rebuilt now: no entry may lead to the hidden
    // element, neither now nor after the next start.
    c_.descriptionEntry->setText(cleared.description);
    StorePreset(n);
    c_.presetButtons.at(kMultiConfigPreset)->hide();
    FillPresetList();
    SelectElement(kFirstPreset);
    return;
  }
  c_.setBox->setChecked(true);
  c_.descriptionEntry->setText(cleared.description);
  SelectElement(n);
}

}  // namespace bootdeck
