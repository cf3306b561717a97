#pragma once
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

// Keeps a program to one running instance per user and key: a lock file and
// a local socket in the user's runtime folder. The first instance holds the
// lock and listens; a later one finds the lock taken, asks the first to come
// to the front through the socket, and is told to end.
class SingleInstanceGuard : public QObject {
    Q_OBJECT
public:
    // `key` names the instance (the frame's caption); the user is added.
    explicit SingleInstanceGuard(const QString& key, QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    // True when this is the only instance (the guard then holds the lock
    // until it is destroyed). False when another instance runs; that one has
    // then been asked to come to the front.
    bool TryAcquire();

    // The folder holding the lock and the socket: the user's runtime folder,
    // or "runtime/" under JUNCTA_USER_HOME when that is set.
    static QString RuntimeFolder();
    // File name stem of the lock and socket for a key: the key hashed with
    // the user id, so no outside text becomes part of a path.
    static QString NameFor(const QString& key);

signals:
    // A second instance asked this one to come to the front.
    void raiseRequested();

private:
    void OnNewConnection();

    QString stem_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
};
