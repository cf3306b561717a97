#pragma once
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

// Keeps a program to one running instance per user and key: a lock file and
// a local socket in the user's runtime folder. The first instance holds the
// lock and listens; a later one finds the lock taken, asks the first to come
// to the front through the socket, and is told to end. Only a lock held by
// another process means another instance: when the lock cannot be taken for
// any other reason (the runtime folder missing, not a folder or not
// writable, a full disk) the program runs without the guard.
class SingleInstanceGuard : public QObject {
    Q_OBJECT
public:
    // `key` names the instance (the frame's caption); the user is added.
    explicit SingleInstanceGuard(const QString& key, QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    // True when this instance may run: it holds the lock until the guard is
    // destroyed, or the lock could not be taken for a reason other than
    // another instance and it runs unguarded. False only when another
    // instance holds the lock; that one has then been asked to come to the
    // front.
    bool TryAcquire();
    // Whether the guard holds the lock (false before TryAcquire and when
    // running unguarded).
    bool Guarding() const { return lock_ != nullptr; }

    // The folder holding the lock and the socket: the user's runtime folder,
    // or "runtime/" under JUNCTA_USER_HOME when that is set. TryAcquire
    // creates it, private to the user.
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
