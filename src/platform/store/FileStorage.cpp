#include "platform/store/FileStorage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>
#include <utility>

using namespace Qt::StringLiterals;

namespace tamo {

namespace {

// Most file systems take 255 bytes, but an encrypted home folder only this many.
constexpr qsizetype MAX_FILE_NAME_BYTES = 143;

// A text on its way to its key. No key is given a file name with this start, so that a draft left by a killed
// player can be told apart and cleared.
constexpr auto DRAFT_PREFIX = ".draft-"_L1;

QString fileNameFor(const QString& name)
{
    const QByteArray bytes = name.toUtf8();
    const bool canNameFile = !bytes.isEmpty() && bytes.size() <= MAX_FILE_NAME_BYTES && bytes != "."
                             && bytes != ".." && !bytes.contains('/') && !bytes.contains('\0')
                             && !name.startsWith(DRAFT_PREFIX);
    if (canNameFile)
        return name;
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

bool ensurePrivateFolder(const QString& path)
{
    return QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
           || QFileInfo(path).isDir();
}

class FileStore final : public Store {
public:
    explicit FileStore(QString folderPath)
        : m_folderPath(std::move(folderPath))
    {
    }

    std::optional<QByteArray> read(const QString& key) const override
    {
        QFile file(pathOf(key));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }

    // QSaveFile would wait for the drive each time, several times per click. Renaming a finished file is
    // enough against being killed and against a full disk; only a power cut can lose the latest texts.
    Result<> write(const QString& key, const QByteArray& text) override
    {
        if (read(key) == text)
            return {};

        QTemporaryFile draft(m_folderPath + u'/' + DRAFT_PREFIX + "XXXXXX"_L1);
        if (!draft.open() || draft.write(text) != text.size() || !draft.flush())
            return Error{draft.errorString()};

        std::error_code error;
        std::filesystem::rename(draft.filesystemFileName(), QFile(pathOf(key)).filesystemFileName(), error);
        if (error)
            return Error{QString::fromStdString(error.message())};
        draft.setAutoRemove(false);
        return {};
    }

private:
    QString pathOf(const QString& key) const { return m_folderPath + u'/' + fileNameFor(key); }

    QString m_folderPath;
};

void removeLeftDrafts(const QString& folderPath)
{
    QDir folder(folderPath);
    for (const QString& draft : folder.entryList({DRAFT_PREFIX + u'*'}, QDir::Files | QDir::Hidden))
        folder.remove(draft);
}

} // namespace

FileStorage::FileStorage(const QString& rootPath)
    : m_rootPath(QDir(rootPath).absolutePath())
{
}

Result<std::unique_ptr<Store>> FileStorage::open(const QString& name)
{
    const QString folderPath = m_rootPath + u'/' + fileNameFor(name);
    if (!QDir().mkpath(QFileInfo(m_rootPath).path()) || !ensurePrivateFolder(m_rootPath)
        || !ensurePrivateFolder(folderPath))
        return Error{u"The folder %1 cannot be made."_s.arg(folderPath)};
    removeLeftDrafts(folderPath);
    return {std::make_unique<FileStore>(folderPath)};
}

} // namespace tamo
