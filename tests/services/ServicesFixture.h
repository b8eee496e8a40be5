#pragma once
// A test of the services: a data folder of its own (named with the pid and the test), a fresh
// store in memory, services made afresh in that folder, and every log line caught.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../FreshSaves.h"
#include "platform/Log.h"
#include "services/Services.h"

class ServicesTest : public testing::Test {
protected:
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("statuefall-ServicesTest-" + std::to_string(::getpid()) + "-" +
                                    testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        fresh_saves::Use();
        Services::UseFolder(folder);
    }
    void TearDown() override {
        Services::UseFolder({});
        fresh_saves::Use();
        std::filesystem::remove_all(folder);
    }

    void WriteFile(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << text;
    }
    std::vector<std::string> FileLines(const std::string& name) const {
        std::ifstream in(folder / name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // The lines caught that hold `fragment`.
    std::vector<std::string> LinesWith(const std::string& fragment) const {
        std::vector<std::string> found;
        for (const std::string& line : log.Lines())
            if (line.find(fragment) != std::string::npos) found.push_back(line);
        return found;
    }

    engine::LogCapture log;
};
