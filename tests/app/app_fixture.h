#pragma once
// A main window started against a registry of its own and, unless a test
// gives another, the build's program folder with its default files.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "app/app_state.h"
#include "app/main_window.h"
#include "platform/controls.h"
#include "platform/registry.h"
#include "platform/ui_recorder.h"
#include "settings/image_layout.h"
#include "settings/image_text.h"

struct App_Run {
  QTemporaryDir registry_dir;
  Registry registry = Registry::In_Folder(registry_dir.path());
  App_State state;
  std::unique_ptr<frmMain> window;

  // Writes the two values to the user's file; a null value is left out, an
  // empty one is stored empty.
  void Store(const QString& version, const QString& release) {
    const QString file = registry.User_File();
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QByteArray text = "[General]\n";
    if (!version.isNull()) text += "Version=" + version.toLatin1() + "\n";
    if (!release.isNull()) text += "Release=" + release.toLatin1() + "\n";
    f.write(text);
  }

  bool Start(const QString& version, const QString& release, const QString& program_folder = Program_Dir()) {
    Store(version, release);
    window = std::make_unique<frmMain>(state, registry, program_folder);
    return window->Form_Load();
  }

  template <class W = QWidget>
  W* Find(const QString& name) const {
    return Find_Control<W>(window.get(), name);
  }

  static QString Program_Dir() { return QCoreApplication::applicationDirPath(); }
};

// The settings a default file holds, decoded in full.
inline Settings_Model Decode_File(const QString& path, const Firmware_Profile& profile) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
  const std::string text = f.readAll().toStdString();
  Image_Flags flags;
  Set_Version_Flags(flags, profile);
  Settings_Model m;
  EXPECT_EQ(Read_Image_Text(text, m, profile, flags, false), Read_Result::Accepted) << path.toStdString();
  return m;
}

inline QString Generic_File(const Firmware_Profile& p) {
  return App_Run::Program_Dir() + "/" + QString::fromStdString(p.Firmware_Version + "/" + p.Firmware_Release) +
         "/GENERIC.bin";
}
