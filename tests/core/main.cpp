#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Keep every per-user folder of the tests away from the real home folder.
    QTemporaryDir home;
    qputenv("JUNCTA_USER_HOME", home.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
