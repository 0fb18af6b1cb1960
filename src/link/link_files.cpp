#include "link/link_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

std::string Write_Whole_File(const std::string& path, std::string_view bytes)
{
    const QString name = QString::fromStdString(path);
    const QFileInfo info(name);
    if (!QDir().mkpath(info.absolutePath()))
        return "Cannot create the folder " + info.absolutePath().toStdString();
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString().toStdString();
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        const std::string reason = file.errorString().toStdString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString().toStdString();
    return {};
}

std::string Free_File_Name(const std::string& path)
{
    const QString name = QString::fromStdString(path);
    if (!QFileInfo::exists(name))
        return path;
    const QFileInfo info(name);
    const QString folder = info.absolutePath();
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    for (int n = 2;; ++n) {
        const QString candidate = folder + "/" + base + " (" + QString::number(n) + ")" + suffix;
        if (!QFileInfo::exists(candidate))
            return candidate.toStdString();
    }
}
