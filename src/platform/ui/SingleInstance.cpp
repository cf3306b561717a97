#include "platform/ui/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <unistd.h>

#include "platform/UserFolders.h"

namespace {
const QByteArray kRaiseRequest = "raise\n";
}

SingleInstanceGuard::SingleInstanceGuard(const QString& key, QObject* parent)
    : QObject(parent), stem_(NameFor(key)) {}

SingleInstanceGuard::~SingleInstanceGuard() {
    if (server_) server_->close();
    if (lock_) lock_->unlock();
}

QString SingleInstanceGuard::RuntimeFolder() {
    QString folder;
    const QString root = qEnvironmentVariable("JUNCTA_USER_HOME");
    if (!root.isEmpty()) {
        folder = QDir::cleanPath(root) + QStringLiteral("/runtime/");
    } else {
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (folder.isEmpty()) folder = QDir::tempPath() + QStringLiteral("/runtime-") +
                                       QString::number(::getuid());
        if (!folder.endsWith(u'/')) folder += u'/';
    }
    return folder;
}

QString SingleInstanceGuard::NameFor(const QString& key) {
    QByteArray data = key.toUtf8();
    data += '\0';
    data += QByteArray::number(static_cast<qulonglong>(::getuid()));
    const QByteArray hash = QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
    return QStringLiteral("juncta-") + QString::fromLatin1(hash.left(24));
}

bool SingleInstanceGuard::TryAcquire() {
    const QString folder = RuntimeFolder();
    // Without a private folder of our own there is nowhere to keep the lock:
    // run unguarded rather than not at all.
    if (!EnsurePrivateFolder(folder)) return true;
    const QString socketPath = folder + stem_ + QStringLiteral(".sock");
    lock_ = std::make_unique<QLockFile>(folder + stem_ + QStringLiteral(".lock"));
    lock_->setStaleLockTime(0);  // stale only when its process is gone
    if (lock_->tryLock(0)) {
        // We hold the lock: any socket left there belongs to a dead instance.
        QLocalServer::removeServer(socketPath);
        server_ = new QLocalServer(this);
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        connect(server_, &QLocalServer::newConnection, this, &SingleInstanceGuard::OnNewConnection);
        server_->listen(socketPath);
        return true;
    }
    const QLockFile::LockError error = lock_->error();
    lock_.reset();
    // Only a lock that another process holds means another instance; any
    // other failure leaves this one to run unguarded.
    if (error != QLockFile::LockFailedError) return true;
    // Another instance runs: ask it to come to the front; end whether or not
    // it answered.
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (socket.waitForConnected(1000)) {
        socket.write(kRaiseRequest);
        socket.waitForBytesWritten(1000);
        socket.disconnectFromServer();
    }
    return false;
}

void SingleInstanceGuard::OnNewConnection() {
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        auto readRequest = [this, peer] {
            if (!peer->canReadLine()) return;
            // Only the one known request does anything; anything else is dropped.
            const QByteArray line = peer->readLine(16);
            if (line == kRaiseRequest) emit raiseRequested();
            peer->disconnectFromServer();
        };
        connect(peer, &QLocalSocket::readyRead, this, readRequest);
        readRequest();
    }
}
