// orx-link-bench: a whole Upload and a whole Download through the real
// serial port against the simulated box, with both sides paced at the baud
// rate. Prints total time over the wire time of every character that went
// (10 bits each). Run by hand from the build's bin folder:
//   ./orx-link-bench
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "box/box_sim.h"
#include "link/comm_port_link.h"
#include "link/link_engine.h"
#include "link/qt_link_clock.h"
#include "platform/comm_port.h"
#include "platform/registry.h"
#include "settings/image_layout.h"
#include "settings/image_text.h"

// The tool's side of the line: one character leaves per character time.
class Paced_Wire : public Output_Queue_Probe {
public:
    explicit Paced_Wire(double char_time_us) : char_us_(char_time_us) { clock_.start(); }
    void Written(int count) override { free_at_ = std::max(free_at_, Now()) + count * char_us_; }
    int Pending(int) override
    {
        const double left = free_at_ - Now();
        return left > 0 ? static_cast<int>(std::ceil(left / char_us_)) : 0;
    }

private:
    double Now() const { return static_cast<double>(clock_.nsecsElapsed()) / 1000.0; }
    double char_us_;
    double free_at_ = 0;
    QElapsedTimer clock_;
};

class Bench_Host : public Link_Host {
public:
    void Display_Changed(const Link_Display&) override {}
    void Show_Message(std::string_view text, std::string_view) override { messages.emplace_back(text); }
    void Show_Transfer_Result(std::string_view text) override { result = std::string(text); }
    void Show_Loaded_Image() override {}
    void Select_Register_Entry(int) override {}
    std::optional<std::string> Ask_History_File(const std::string&) override { return std::nullopt; }
    Dvr_Selection Read_Dvr_Selection() override { return {}; }
    std::string result;
    std::vector<std::string> messages;
};

static bool Run_Until(const std::function<bool()>& done, int ms)
{
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    poll.start();
    if (!done())
        loop.exec();
    return done();
}

struct Figure {
    bool ok = false;
    double seconds = 0;
    double wire_seconds = 0;
};

static Figure Transfer(int baud, bool download, const QString& folder)
{
    Figure fig;
    const Firmware_Profile profile{"V1400", "R12"};
    Box_Sim box;
    box.Set_Profile(profile);
    if (!box.Start())
        return fig;
    box.Faults().slow_line = true;

    Settings_Model model;
    Image_Flags image_flags;
    Set_Version_Flags(image_flags, profile);
    std::string image;
    for (int i = 0; i < Image_Digits(profile, image_flags) / 2; ++i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", (i * 13) & 0xFF);
        image += pair;
    }
    Decode_Image(model, profile, image_flags, false, image);
    box.Set_Image(Build_Image(model, profile, image_flags));

    Comm_Port port(Registry::In_Folder(folder + "/registry"));
    if (!port.Set_Settings(QStringLiteral("%1,N,8,1").arg(baud)) || !port.Open_Device(box.Device_Path()))
        return fig;
    const double char_us = port.Line().Char_Time_Us();
    port.Set_Queue_Probe(std::make_unique<Paced_Wire>(char_us));

    Comm_Port_Link line(port);
    Qt_Link_Clock clock;
    Bench_Host host;
    Link_Variables vars;
    Load_Flags flags;
    flags.Image_Loaded = true;
    Link_Engine engine(Link_Context{vars, model, profile, flags, image_flags}, line, clock, host,
                       Link_Files{(folder + "/data").toStdString(), (folder + "/docs").toStdString()});
    Connect_Link_Events(port, engine);
    engine.Init_Link(Default_Access_Request().toStdString());

    engine.Remote_Click();
    if (!Run_Until([&] { return engine.State() == Link_State::Access_Granted && !engine.General_timer().Is_Active(); },
                   5000))
        return fig;

    const qsizetype received_before = box.Received().size();
    QElapsedTimer timer;
    timer.start();
    if (download)
        engine.Download_Settings();
    else
        engine.Upload_Settings();
    fig.ok = Run_Until([&] { return !host.result.empty() || !host.messages.empty(); }, 120000) && host.messages.empty();
    fig.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;

    // Every character on the wire, both ways: the command, and the image
    // (upload), or the box's ACK and the image (download).
    const double to_box = static_cast<double>(box.Received().size() - received_before);
    const double from_box = download ? 1.0 : static_cast<double>(box.Upload_Text().size());
    fig.wire_seconds = (to_box + from_box) * 10.0 / baud;
    if (download)
        fig.ok = fig.ok && box.Download_Accepted();
    port.Close();
    return fig;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    bool all_met = true;
    for (const int baud : {9600, 115200}) {
        for (const bool download : {false, true}) {
            const Figure f = Transfer(baud, download, folder.path());
            const double ratio = f.wire_seconds > 0 ? f.seconds / f.wire_seconds : 0;
            const bool target = baud == 9600;
            const bool met = f.ok && (!target || ratio <= 1.1);
            all_met = all_met && met;
            std::printf("%-8s at %6d baud: %.3f s, wire time %.3f s, ratio %.3f%s %s\n",
                        download ? "Download" : "Upload", baud, f.seconds, f.wire_seconds, ratio,
                        target ? " (need <= 1.1)" : "", !f.ok ? "FAILED" : (met ? "ok" : "TOO SLOW"));
        }
    }
    return all_met ? 0 : 1;
}
