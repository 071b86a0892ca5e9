// Every external-services test runs with its own Windows, data, temporary
// and configuration folders under one scratch folder, and records its boxes.
#pragma once

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class ExternalTest : public ::testing::Test {
protected:
    kovel::testing::ScratchFolder scratch;
    kovel::testing::RecordingMessageBoxes boxes;
    std::string windows = mk("windows"), data = mk("data"), tmp = mk("tmp"), config = mk("config"),
                work = mk("work");
    kovel::testing::ScopedEnv envWindows{"KOVEL_WINDOWS_DIR", windows};
    kovel::testing::ScopedEnv envData{"KOVEL_DATA_DIR", data};
    kovel::testing::ScopedEnv envTmp{"TMPDIR", tmp};
    kovel::testing::ScopedEnv envConfig{"XDG_CONFIG_HOME", config};

    std::string mk(const std::string& name);
    // Writes a file under the scratch folder, making its folders.
    std::string put(const std::string& name, const std::string& content);
    std::string zevIni() const { return windows + "/ZEV.INI"; }
    // Files left in the private temporary folder.
    int temporaryFiles() const;
};
