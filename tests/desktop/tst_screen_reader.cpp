// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The game as a screen reader meets it: the real program on a private X
// server, with a private session bus and accessibility bus. This test is the
// assistive technology: it presses the controls through their accessible
// actions and listens on the accessibility bus for what a screen reader
// speaks (a notification being shown) and reads (names, states, text).

#include "childserver.h"
#include "shareddata.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");

childserver::Started servers = childserver::Started::Failed;
QString sessionAddress;

// One object of the game's accessibility tree, as a client sees it.
struct Node {
    QString service;
    QString path;
};

struct Control {
    Node node;
    QString name;
    QString role;
    QString description;
    QList<uint> states;
};

// AT-SPI's state bits (atspi-constants.h).
constexpr uint stateEnabled = 8;
constexpr uint stateFocused = 12;
constexpr uint statePressed = 20;
constexpr uint stateSensitive = 24;

bool hasState(const QList<uint>& states, uint bit)
{
    return states.size() == 2 && (states[int(bit / 32)] & (1u << (bit % 32)));
}

QVariant callOn(QDBusConnection& bus, const Node& node, const QString& interface, const QString& method,
                const QVariantList& arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(node.service, node.path, interface, method);
    call.setArguments(arguments);
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().first();
}

QString propertyOf(QDBusConnection& bus, const Node& node, const QString& name)
{
    const QVariant value = callOn(bus, node, "org.freedesktop.DBus.Properties", "Get", {accessibleInterface, name});
    return value.value<QDBusVariant>().variant().toString();
}

QList<Node> childrenOf(QDBusConnection& bus, const Node& node)
{
    QList<Node> found;
    const QVariant value = callOn(bus, node, accessibleInterface, "GetChildren");
    if (!value.canConvert<QDBusArgument>())
        return found;
    const QDBusArgument argument = value.value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        Node child;
        QDBusObjectPath path;
        argument.beginStructure();
        argument >> child.service >> path;
        argument.endStructure();
        child.path = path.path();
        found << child;
    }
    argument.endArray();
    return found;
}

Control describe(QDBusConnection& bus, const Node& node)
{
    Control control{node, propertyOf(bus, node, "Name"),
                    callOn(bus, node, accessibleInterface, "GetRoleName").toString(),
                    propertyOf(bus, node, "Description"), {}};
    const QVariant states = callOn(bus, node, accessibleInterface, "GetState");
    if (states.canConvert<QDBusArgument>())
        states.value<QDBusArgument>() >> control.states;
    return control;
}

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

    QDBusConnection bus{QString()};
    QProcess game;
    Node window;
    QStringList announcements;
    // The focus changes and the announcements, in the order they came.
    QStringList heard;
    int keyNameChanges = 0;
    QString gameService;
    QStringList keyPaths;

    // Every control of the window, in tree order, as it is now.
    QList<Control> controls()
    {
        QList<Control> found;
        QList<Node> todo = childrenOf(bus, window);
        while (!todo.isEmpty()) {
            const Node node = todo.takeFirst();
            found << describe(bus, node);
            todo = childrenOf(bus, node) + todo;
        }
        return found;
    }

    Control find(const QString& role, const QString& name)
    {
        for (const Control& control : controls())
            if (control.role == role && control.name == name)
                return control;
        return {};
    }

    // The digit key in the place given by its description ("top row, left").
    QString keyAt(const QString& place)
    {
        for (const Control& control : controls())
            if (control.role == "push button" && control.description == place)
                return control.name;
        return "no key " + place;
    }

    bool pressed(const Node& button)
    {
        return hasState(describe(bus, button).states, statePressed);
    }

    // A button's press action holds it down before it answers and clicks it
    // a moment later, as a key press does: the click and its handler are done
    // once it is up again (which a busy machine may show at once).
    void press(const QString& name)
    {
        const Control button = find("push button", name);
        QVERIFY2(!button.node.path.isEmpty(), qPrintable("no button " + name));
        QVERIFY(callOn(bus, button.node, "org.a11y.atspi.Action", "DoAction", {0}).toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!pressed(button.node), 10000);
    }

    // Waits for the announcements expected, then for the game to have sent
    // all it had to say: an announcement is made once the event loop is back
    // from the handler, and the game answers a call only after that (two
    // calls: the first may come in the same turn of its loop). Its signals
    // come before its answers and are handed on here once events are handled.
    void settle(qsizetype expected)
    {
        QTRY_VERIFY_WITH_TIMEOUT(announcements.size() >= expected, 10000);
        for (int call = 0; call < 2; ++call)
            QVERIFY(!callOn(bus, window, accessibleInterface, "GetRoleName").toString().isEmpty());
        QCoreApplication::processEvents();
    }

private slots:
    void shown(const QDBusMessage& message)
    {
        const QVariantList arguments = message.arguments();
        if (message.service() != gameService || arguments.size() < 2 || arguments[1].toInt() != 1)
            return;
        const QString change = arguments[0].toString();
        if (change == "focused") {
            heard << "focus " + describe(bus, {message.service(), message.path()}).name;
            return;
        }
        if (change != "showing")
            return;
        const Control source = describe(bus, {message.service(), message.path()});
        if (source.role == "notification") {
            announcements << source.name;
            heard << "notification " + source.name;
        }
    }

    void nameChanged(const QDBusMessage& message)
    {
        const QVariantList arguments = message.arguments();
        if (message.service() != gameService || arguments.isEmpty() || arguments[0].toString() != "accessible-name")
            return;
        if (keyPaths.contains(message.path()))
            ++keyNameChanges;
    }

    void initTestCase()
    {
        if (servers == childserver::Started::Missing)
            QSKIP("Xvfb, dbus-daemon or at-spi2-core is not installed");
        QVERIFY2(servers == childserver::Started::Ready, "the X server or the session bus did not start");
        QDBusConnection session = QDBusConnection::connectToBus(sessionAddress, "session");
        const Node a11yBus{"org.a11y.Bus", "/org/a11y/bus"};
        QString a11yAddress;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(a11yAddress = callOn(session, a11yBus, "org.a11y.Bus", "GetAddress").toString()).isEmpty(), 10000);
        for (const char* setting : {"IsEnabled", "ScreenReaderEnabled"})
            callOn(session, a11yBus, "org.freedesktop.DBus.Properties", "Set",
                   {"org.a11y.Status", setting, QVariant::fromValue(QDBusVariant(true))});
        bus = QDBusConnection::connectToBus(a11yAddress, "a11y");
        QVERIFY2(bus.isConnected(), qPrintable(bus.lastError().message()));
        // What a screen reader asks for: the registry passes it on to the game.
        const Node registry{"org.a11y.atspi.Registry", "/org/a11y/atspi/registry"};
        for (const char* event : {"object:state-changed:", "object:property-change:", "focus:"})
            callOn(bus, registry, "org.a11y.atspi.Registry", "RegisterEvent",
                   {QString(event), QStringList(), QString()});
        QVERIFY(bus.connect(QString(), QString(), "org.a11y.atspi.Event.Object", "StateChanged", this,
                            SLOT(shown(QDBusMessage))));
        QVERIFY(bus.connect(QString(), QString(), "org.a11y.atspi.Event.Object", "PropertyChange", this,
                            SLOT(nameChanged(QDBusMessage))));

        game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        game.start(DORVANE_GAME, QStringList());
        QVERIFY(game.waitForStarted());
        const Node root{"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"};
        const auto findGame = [&] {
            for (const Node& app : childrenOf(bus, root)) {
                if (propertyOf(bus, app, "Name") != QFileInfo(DORVANE_GAME).fileName())
                    continue;
                for (const Node& top : childrenOf(bus, app)) {
                    if (propertyOf(bus, top, "Name") == "Dorvane") {
                        window = top;
                        gameService = top.service;
                        return true;
                    }
                }
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(findGame(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(find("label", "789 - 456 <> 123").role == "label", 10000);
        for (const Control& control : controls())
            if (control.role == "push button" && control.description.contains(" row, "))
                keyPaths << control.node.path;
        QCOMPARE(keyPaths.size(), 9);
        // The start is read from the window itself; nothing is announced.
        settle(0);
        QCOMPARE(announcements, QStringList());
    }

    void cleanupTestCase()
    {
        game.terminate();
        if (!game.waitForFinished(5000))
            game.kill();
    }

    void init()
    {
        press("Reset");
        settle(1);
        announcements.clear();
        keyNameChanges = 0;
    }

    // What is spoken after each step, and the keys' names afterwards (each
    // key as its place's description reads it: top row left to right, ...).
    void spoken_data()
    {
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QStringList>("spoken");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("answer");
        const QString holds = ". The equation holds.";
        const QString fails = ". The equation does not hold.";
        const QString report = shareddata::solveSpoken();
        QTest::newRow("an exchange that does not hold")
            << QStringList{"8", "2"} << QStringList{"729 - 456 <> 183" + fails} << "729456183" << "729 - 456 <> 183";
        QTest::newRow("two exchanges to a true equation")
            << QStringList{"8", "2", "4", "5"}
            << QStringList{"729 - 456 <> 183" + fails, "729 - 546 = 183" + holds} << "729546183" << "729 - 546 = 183";
        QTest::newRow("the other answer")
            << QStringList{"9", "3", "4", "6"}
            << QStringList{"783 - 456 <> 129" + fails, "783 - 654 = 129" + holds} << "783654129" << "783 - 654 = 129";
        QTest::newRow("a key with itself")
            << QStringList{"7", "7"} << QStringList{"789 - 456 <> 123" + fails} << "789456123" << "789 - 456 <> 123";
        QTest::newRow("the first key of a pair says nothing")
            << QStringList{"8"} << QStringList{} << "789456123" << "789 - 456 <> 123";
        QTest::newRow("Reset after an exchange")
            << QStringList{"8", "2", "Reset"} << QStringList{"729 - 456 <> 183" + fails, "789 - 456 <> 123" + fails}
            << "789456123" << "789 - 456 <> 123";
        QTest::newRow("Reset drops the first key")
            << QStringList{"8", "Reset", "2"} << QStringList{"789 - 456 <> 123" + fails} << "789456123"
            << "789 - 456 <> 123";
        QTest::newRow("Solve") << QStringList{"Solve"} << QStringList{report} << "789456123" << "789 - 456 <> 123";
        QTest::newRow("Solve after a true equation")
            << QStringList{"8", "2", "4", "5", "Solve"}
            << QStringList{"729 - 456 <> 183" + fails, "729 - 546 = 183" + holds, report} << "789456123"
            << "789 - 456 <> 123";
    }

    void spoken()
    {
        QFETCH(QStringList, presses);
        QFETCH(QStringList, spoken);
        QFETCH(QString, keys);
        QFETCH(QString, answer);
        for (const QString& name : presses)
            press(name);
        settle(spoken.size());
        QCOMPARE(announcements, spoken);

        // Names stay true: each key reads its caption, the answer label its text.
        QString names;
        for (const char* row : {"top", "middle", "bottom"})
            for (const char* column : {"left", "middle", "right"})
                names += keyAt(QString("%1 row, %2").arg(row, column));
        QCOMPARE(names, keys);
        QCOMPARE(find("label", answer).name, answer);
    }

    // Solve tries every exchange on the keys themselves; a screen reader
    // hears of the keys whose names differ at the end, not of every try.
    void solveKeepsTheKeysQuiet_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("changes");
        QTest::newRow("from the start") << QStringList{} << 0;
        QTest::newRow("after an exchange: Solve resets two keys") << QStringList{"8", "2"} << 2;
    }

    void solveKeepsTheKeysQuiet()
    {
        QFETCH(QStringList, before);
        QFETCH(int, changes);
        for (const QString& name : before)
            press(name);
        settle(before.isEmpty() ? 0 : 1);
        keyNameChanges = 0;
        press("Solve");
        settle(before.isEmpty() ? 1 : 2);
        QCOMPARE(keyNameChanges, changes);
    }

    // Solve pressed while it has the keyboard focus turns itself off, and the
    // focus moves on: a screen reader speaks the new focus first and Solve's
    // words after it, so that nothing cuts them off.
    void solveSpokenAfterTheFocusMovesOn()
    {
        const Control solve = find("push button", "Solve");
        QVERIFY(callOn(bus, solve.node, "org.a11y.atspi.Component", "GrabFocus").toBool());
        QTRY_VERIFY(hasState(find("push button", "Solve").states, stateFocused));
        heard.clear();
        press("Solve");
        settle(1);
        QCOMPARE(announcements, QStringList{shareddata::solveSpoken()});
        QVERIFY2(heard.size() >= 2 && heard.last() == "notification " + shareddata::solveSpoken()
                     && heard[heard.size() - 2].startsWith("focus "),
                 qPrintable(heard.join(" | ")));
        QVERIFY(!hasState(find("push button", "Solve").states, stateFocused));
    }

    // After Solve the report is there to read, and Solve says it is disabled
    // until Reset.
    void solveReportAndState()
    {
        press("Solve");
        settle(1);
        const Control memo = find("text", "Puzzle");
        QVERIFY(!memo.node.path.isEmpty());
        const QString text = callOn(bus, memo.node, "org.a11y.atspi.Text", "GetText", {0, -1}).toString();
        QVERIFY2(text.contains("Swap keys 2 w 8 and 4 w 5\n   729 - 546 = 183\n"), qPrintable(text.right(300)));
        QVERIFY(text.endsWith("All 1296 pair swaps checked\n"));
        const Control solve = find("push button", "Solve");
        QVERIFY(!hasState(solve.states, stateEnabled));
        QVERIFY(!hasState(solve.states, stateSensitive));
        press("Reset");
        settle(2);
        QTRY_VERIFY(hasState(find("push button", "Solve").states, stateEnabled));
        QVERIFY(hasState(find("push button", "Solve").states, stateSensitive));
    }
};

int main(int argc, char** argv)
{
    // Servers of the test's own, in a folder of its own: the X server, the
    // session bus, and the accessibility bus with its registry, which the
    // bus launcher starts.
    QTemporaryDir folder;
    childserver::Server xvfb, sessionBus, launcher;
    const QString launcherProgram = "/usr/libexec/at-spi-bus-launcher";
    const QString dbusDaemon = QStandardPaths::findExecutable("dbus-daemon");
    if (dbusDaemon.isEmpty() || !QFileInfo::exists(launcherProgram)) {
        servers = childserver::Started::Missing;
    } else if (folder.isValid() && (servers = childserver::startXvfb(xvfb)) == childserver::Started::Ready) {
        servers = childserver::Started::Failed;
        const QString home = folder.path();
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + "/config"));
        qputenv("GSETTINGS_BACKEND", "memory");
        qunsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
        qunsetenv("NO_AT_BRIDGE");
        QByteArray address;
        if (sessionBus.start(dbusDaemon,
                             {"--session", "--nofork", "--nopidfile", "--print-address={fd}",
                              "--address=unix:path=" + home + "/bus"},
                             {}, &address)) {
            qputenv("DBUS_SESSION_BUS_ADDRESS", address);
            sessionAddress = QString::fromLocal8Bit(address);
            if (launcher.start(launcherProgram, {"--launch-immediately"}))
                servers = childserver::Started::Ready;
        }
    }
    int result = 0;
    {
        QCoreApplication app(argc, argv);
        ScreenReaderTest test;
        result = QTest::qExec(&test, argc, argv);
    }
    return result;
}
#include "tst_screen_reader.moc"
