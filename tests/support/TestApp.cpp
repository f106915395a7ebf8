// The headless test fixture.
#include "support/TestApp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace varenda::testing {

const std::string& NowhereUrl() {
    static const std::string url = [] {
        // Bound for the life of the process and never listened on; kept open on purpose.
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) std::abort();
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port));
    }();
    return url;
}

Settings TestSettings() {
    Settings s = Settings::FromBuild();
    s.resultsServer = NowhereUrl();
    return s;
}

namespace {

// Every program a test starts (the app headless or in a window) asks the server nothing answers,
// never the build's own address, where a server of the machine may run.
[[maybe_unused]] const bool kNowhereForPrograms = [] {
    ::setenv("VARENDA_RESULTS_SERVER", NowhereUrl().c_str(), 1);
    return true;
}();

}  // namespace

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "varenda-test-XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    if (!made) std::abort();
    path_ = made;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

TestApp::TestApp(std::string firstScreen, float frameTime, Settings settings, float canvasHeight)
    : frameTime_(frameTime) {
    host_.SetCanvasHeight(canvasHeight);
    engine_ = std::make_unique<Engine>(host_, Files(data_.Path(), cache_.Path()), std::move(settings));
    // A fixed seed: a test's random draws and physics replay the same on every run.
    engine_->GetRandom().Seed(kTestSeed);
    engine_->Start(firstScreen);
    driver_ = std::make_unique<Driver>(*engine_, [this] { engine_->Frame(frameTime_); });
}

void TestApp::Load(const std::string& screen) {
    if (auto e = driver_->Load(screen)) ADD_FAILURE() << *e;
}
void TestApp::Press(const std::string& button) {
    if (auto e = driver_->Press(button)) ADD_FAILURE() << *e;
}
void TestApp::Back() {
    if (auto e = driver_->Back()) ADD_FAILURE() << *e;
}
void TestApp::Slider(const std::string& name, float value) {
    if (auto e = driver_->Slider(name, value)) ADD_FAILURE() << *e;
}
void TestApp::Type(const std::string& name, const std::string& text) {
    if (auto e = driver_->Type(name, text)) ADD_FAILURE() << *e;
}

GameObject& TestApp::Find(const std::string& name) {
    GameObject* o = scene().Find(name);
    if (!o) {
        ADD_FAILURE() << "no object named \"" << name << "\" on \"" << scene().Name() << "\"";
        // A blank stand-in, so the failing test goes on to report what else is wrong.
        if (!nowhere_) {
            nowhere_ = std::make_unique<Scene>(*engine_, "");
            nowhere_->Create("").AddWidget(WidgetKind::Panel, {});
        }
        return *nowhere_->Objects().front();
    }
    return *o;
}

std::optional<std::string> TestApp::ReadData(const std::string& fileName) const {
    return Files::Read(data_.Path() + fileName);
}

void TestApp::WriteData(const std::string& fileName, const std::string& text) const {
    std::ofstream(data_.Path() + fileName, std::ios::binary) << text;
}

int RunBinary(const std::string& script, const std::string& dataDir, std::string* errors,
              const std::string& extraArgs) {
    TempFolder work;
    std::string scriptPath = work.Path() + "/script.txt";
    std::string errPath = work.Path() + "/stderr.txt";
    std::ofstream(scriptPath) << script;
    std::string command = std::string("'") + VARENDA_BINARY + "' --headless --data-dir '" + dataDir + "' --script '" +
                          scriptPath + "' " + extraArgs + " 2>'" + errPath + "'";
    int status = std::system(command.c_str());
    if (errors) *errors = Files::Read(errPath, kOutputBytes).value_or("");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace varenda::testing
