// orx-box-sim: a simulated box on a pseudo-terminal, to try the tool
// without hardware. Prints the device path on the first line, then what
// the tool does, until it is stopped (Ctrl+C).
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

#include "box/box_sim.h"
#include "platform/registry.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("orx-box-sim");
  QCommandLineParser cli;
  cli.setApplicationDescription("A simulated ORX-Pro box on a pseudo-terminal.");
  cli.addHelpOption();
  const QCommandLineOption family({"f", "family"}, "Firmware family of the box.", "family", "V1400");
  const QCommandLineOption release({"r", "release"}, "Firmware release of the box.", "release", "R12");
  const QCommandLineOption image({"i", "image"}, "Settings file whose image the box holds.", "file");
  const QCommandLineOption baud({"b", "baud"}, "Run at this baud rate only.", "rate");
  const QCommandLineOption refuse("refuse", "Refuse remote access.");
  const QCommandLineOption slow("slow", "Send at the real speed of the line.");
  const QCommandLineOption map_com("map-com", "Write Comm_Ports/COM<n> = the device into the user's settings.", "n");
  cli.addOptions({family, release, image, baud, refuse, slow, map_com});
  cli.process(app);

  Box_Sim box;
  box.Set_Profile(Firmware_Profile{cli.value(family).toStdString(), cli.value(release).toStdString()});
  if (cli.isSet(image)) {
    QFile file(cli.value(image));
    if (!file.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "orx-box-sim: cannot read %s\n", qPrintable(cli.value(image)));
      return 1;
    }
    const QByteArray text = file.readAll();
    std::string joined;
    Image_Flags flags{};
    Set_Version_Flags(flags, box.Profile());
    if (Join_Image_Records(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), box.Profile(),
                           flags, joined) != Read_Result::Accepted) {
      std::fprintf(stderr, "orx-box-sim: %s is not a settings file of %s %s\n", qPrintable(cli.value(image)),
                   box.Profile().Firmware_Version.c_str(), box.Profile().Firmware_Release.c_str());
      return 1;
    }
    box.Set_Image(joined);
  }
  if (cli.isSet(baud)) box.Set_Fixed_Baud(cli.value(baud).toInt());
  box.Set_Refuse_Access(cli.isSet(refuse));
  box.Faults().slow_line = cli.isSet(slow);
  box.Set_Access_Request(Registry().Access_Request());

  if (!box.Start()) {
    std::fprintf(stderr, "orx-box-sim: %s\n", qPrintable(box.Error()));
    return 1;
  }
  QTextStream out(stdout);
  out << box.Device_Path() << Qt::endl;
  if (cli.isSet(map_com)) {
    const int n = cli.value(map_com).toInt();
    Registry registry;
    if (n < 1 || n > 16 || !registry.Save_Reg_String(QStringLiteral("Comm_Ports/COM%1").arg(n), box.Device_Path())) {
      std::fprintf(stderr, "orx-box-sim: cannot map COM %s\n", qPrintable(cli.value(map_com)));
      return 1;
    }
    out << "mapped as COM " << n << " in " << registry.User_File() << Qt::endl;
  }
  QObject::connect(&box, &Box_Sim::Access_Changed,
                   [&](bool granted) { out << (granted ? "access granted" : "access ended") << Qt::endl; });
  QObject::connect(&box, &Box_Sim::Command_Received, [&](const QString& command) {
    out << "command " << command << " at " << box.Line_Baud() << " baud" << Qt::endl;
  });
  QObject::connect(&box, &Box_Sim::Image_Received, [&](bool accepted) {
    out << (accepted ? "image received and kept" : "image received but refused") << Qt::endl;
  });
  QObject::connect(&box, &Box_Sim::Line_Dropped, &app, [&] { QCoreApplication::exit(1); });
  return QCoreApplication::exec();
}
