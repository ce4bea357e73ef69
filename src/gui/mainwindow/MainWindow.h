#pragma once

#include <QHash>
#include <QMenu>
#include <QPoint>
#include <QWidget>
#include <cstdint>

#include "core/interfaces/Platform.h"
#include "core/menus/MultiConfigCommand.h"
#include "core/settings/Preferences.h"
#include "core/settings/ProfileStore.h"
#include "gui/controls/ModalForms.h"
#include "gui/layouts/MainWindowLayout.h"
#include "gui/mainwindow/DragController.h"
#include "gui/mainwindow/PresetSlots.h"

namespace bootdeck {

// The main window, form "Bootdeck": the program's working surface, its commands and its
// preferences. The preset buttons (PresetSlots) and the drag and drop (DragController) are
// parts of their own; the handlers are split by concern over the files of this folder:
// startup and preferences, file browser, drops, Use, file commands, help and Setup.
class MainWindow : public QWidget {
  Q_OBJECT
 public:
  // forms opens Setup and About (the window's alone, so not a part of the platform).
  MainWindow(const Platform& platform, ModalForms& forms);
  ~MainWindow() override;

  // The load step, from centring the window to the backup preset.
  void Load();
  // True once the load step has run to its end (also where a read in it failed). Only a
  // loaded window saves its preferences when it closes.
  bool IsLoaded() const { return loaded_; }

  // The text of the main window's Help message.
  static QString HelpText();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ConnectEvents();

  // Startup and preferences (Startup.cpp).
  void CentreOnScreen();
  void LoadPreferences();
  int16_t DetectOperatingSystem();
  void UnloadStep();
  void ShowDirectoryFailure(DosErrorNumber dosError, const QString& path, const QString& details);
  void TellMtoolsMissing();

  // File browser (FileBrowser.cpp).
  void OnDriveChange(const QString& drive);
  void OnDirChange(const QString& path);
  void OnFilterChange(const QString& text);
  void OnFileClick();
  void OnFileDoubleClick();
  bool AcceptanceCheck();
  void PatternAssignment();
  void AssignToField(Panel3D* field);
  QString SelectedFilePath() const;
  QString FileInfoText(const QString& path) const;
  void RefreshFileList();

  // Drag and drop (DragAndDrop.cpp).
  void OnFileMouseDown(Qt::MouseButton button, const QPoint& pos);
  void OnDrop(QWidget* target);
  QHash<const QWidget*, DragFeedback> DragTargets();
  bool IsPresetButton(const QWidget* widget) const;

  // Use, Exit Win, Close (UseCommand.cpp).
  void BuildUseMenu();
  void OnUse();
  void OnUndo();
  void OnRedo();
  // After an undo or redo: the Info caption and Exit Win as the Use of this session whose
  // pair is live now left them, or as at the start when none is.
  void ShowPendingUse();
  void OnShowChanges();
  void OnCheckFiles();
  void OnExitWin();
  void RequestRestart();

  // Edit, Save As, Delete, Clear (FileCommands.cpp).
  void OnEdit();
  void OnSaveAs();
  void OnDelete();
  bool DeleteOneFile(const QString& path);
  void OnClear();
  void ShowEditWriteBackFailure(const QString& dosPath, const DosError& error);

  // Help, About (HelpText.cpp) and the Setup command (SetupCommand.cpp).
  void OnHelp();
  void OnAbout();
  void OnSetup();

  const Platform& platform_;
  ModalForms& forms_;
  ProfileStore profile_;
  MainWindowControls c_;
  DosInfo dos_;

  // Preferences and state owned by the startup step.
  bool confirm_ = false;
  bool autoExit_ = false;
  FileSelectMode fileSelect_ = FileSelectMode::kClick;
  QString lineFeed_;

  PresetSlots presets_;

  DragController drag_;

  bool loaded_ = false;
  QMenu* useMenu_ = nullptr;  // the Use button's context menu
  // The Info caption each Use of this session showed, by the history entry of its change.
  QHash<QString, QString> useCaptions_;
  bool unloaded_ = false;
};

}  // namespace bootdeck
