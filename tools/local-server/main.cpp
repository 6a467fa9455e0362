#include "local-server/LocalServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdlib>

using namespace Qt::StringLiterals;
using tamo::LocalServer;

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);

    const QString behaviours = u"accept|refuse|fault|stall|slow"_s;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Stands in for the analytics service and the mail relay, and prints its address. Mails nothing.\n"
        "To change its answers while it runs: curl -d service=refuse -d relay=stall ADDRESS/behaviour"_s);
    parser.addHelpOption();
    parser.addOptions({{u"port"_s, u"The port on 127.0.0.1; any free one by default."_s, u"number"_s, u"0"_s},
                       {u"service"_s, u"How the service answers."_s, behaviours, u"accept"_s},
                       {u"relay"_s, u"How the relay answers."_s, behaviours, u"accept"_s}});
    parser.addPositionalArgument(u"folder"_s, u"Where to write what is received."_s);
    parser.process(application);

    bool isPort = false;
    const quint16 port = parser.value(u"port"_s).toUShort(&isPort);
    const auto service = LocalServer::behaviourNamed(parser.value(u"service"_s));
    const auto relay = LocalServer::behaviourNamed(parser.value(u"relay"_s));
    if (!isPort || !service || !relay || parser.positionalArguments().size() != 1)
        parser.showHelp(EXIT_FAILURE);

    LocalServer server(parser.positionalArguments().first());
    server.setServiceBehaviour(*service);
    server.setRelayBehaviour(*relay);
    if (const auto listening = server.listen(port); !listening) {
        QTextStream(stderr) << listening.error().text << Qt::endl;
        return EXIT_FAILURE;
    }
    QTextStream(stdout) << server.url().toString() << Qt::endl;
    return QCoreApplication::exec();
}
