#pragma once

#include "support/networkguard.h"
#include "support/testenvironment.h"
#include "utility/settings.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

// Runs a test object like QTEST_MAIN, inside a private profile: temporary
// settings, data and cache folders, usage statistics off, services on
// loopback and the network guard installed.
inline int navquillTestMain(int argc, char** argv, QObject* (*makeTest)())
{
    TestEnvironment::prepare();
    QApplication app(argc, argv);
    TestEnvironment::createSettings();
    TestEnvironment::applyTestProfile();
    NetworkGuard* guard = NetworkGuard::install();
    QObject* test = makeTest();
    int rc = QTest::qExec(test, argc, argv);
    delete test;
    TestEnvironment::destroySettings();
    const QStringList violations = guard->violations();
    if (!violations.isEmpty()) {
        std::fprintf(stderr, "FAIL: network requests to non-loopback hosts: %s\n",
                     qPrintable(violations.join(QStringLiteral(", "))));
        rc = rc == 0 ? 1 : rc;
    }
    return rc;
}

#define NAVQUILL_TEST_MAIN(TestClass)                                                  \
    int main(int argc, char** argv)                                                    \
    {                                                                                  \
        return navquillTestMain(argc, argv, []() -> QObject* { return new TestClass; }); \
    }
