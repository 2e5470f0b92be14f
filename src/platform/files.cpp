#include "platform/files.h"

#include <QSaveFile>

namespace pf {

bool writeFileReplacing(const QString& path, std::string_view bytes) {
    if (path.isEmpty()) return false;
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace pf
