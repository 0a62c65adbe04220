// Reading the command line, and what --help and --version say.
#include "cli/CommandLine.h"

#include "cli/Console.h"
#include "lists/Translations.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace {

// Qt's own options for a window, which QApplication takes out of the arguments itself:
// those that are followed by a value, and those that are not.
bool IsQtOption(const QByteArray &name, bool *takesValue)
{
    static const QList<QByteArray> withValue{
        "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
        "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet",
        "name", "title", "qmljsdebugger"};
    static const QList<QByteArray> alone{"reverse", "widgetcount", "nograb", "dograb", "sync",
                                         "testability"};
    *takesValue = withValue.contains(name);
    return *takesValue || alone.contains(name);
}

QString Quoted(const QByteArray &argument)
{
    return QString::fromLocal8Bit(argument);
}

} // namespace

TCommandLine ParseCommandLine(const QList<QByteArray> &arguments)
{
    TCommandLine line;
    bool ours = false;
    bool help = false;
    bool version = false;
    const auto fail = [&](const QString &error) {
        if (line.error.isEmpty())
            line.error = error;
    };
    // The value of an option: what follows "=" or the option's letter, else the next argument.
    qsizetype at = 0;
    const auto valueOf = [&](const QByteArray &option, std::optional<QByteArray> attached) {
        if (attached)
            return *attached;
        if (at + 1 < arguments.size())
            return arguments.at(++at);
        //: A usage error; %1 is the option as typed, such as --output
        fail(TCommandLine::tr("option '%1' needs a value").arg(Quoted(option)));
        return QByteArray();
    };
    const auto apply = [&](char option, const QByteArray &value) {
        ours = true;
        switch (option) {
        case 't': {
            const QByteArray kind = value.toLower();
            if (kind == "mp3")
                line.to = TDirection::AmrToMp3;
            else if (kind == "amr")
                line.to = TDirection::Mp3ToAmr;
            else if (!value.isEmpty())
                //: A usage error; %1 is what followed --to. Keep --to, mp3 and amr as they are
                fail(TCommandLine::tr("'%1' is not a kind it makes: --to takes mp3 or amr")
                         .arg(Quoted(value)));
            break;
        }
        case 'o':
            line.output = value;
            // An unset variable in a script: the outputs must not go elsewhere unasked.
            if (value.isEmpty()) {
                //: A usage error: --output was given an empty name. Keep --output as it is
                fail(TCommandLine::tr("--output needs a folder, not an empty name"));
            }
            break;
        case 'j': {
            bool number = false;
            line.jobs = value.toInt(&number);
            if (!number || line.jobs < 1)
                //: A usage error; %1 is what followed --jobs. Keep --jobs as it is
                fail(TCommandLine::tr("--jobs takes a number of codecs from 1 up, not '%1'")
                         .arg(Quoted(value)));
            break;
        }
        case 'q':
            line.quiet = true;
            break;
        case 'n':
            line.dryRun = true;
            break;
        }
    };
    bool optionsOver = false;
    QList<QByteArray> windowOptions; // Qt's, which only the window takes
    for (at = 0; at < arguments.size(); ++at) {
        const QByteArray argument = arguments.at(at);
        if (optionsOver || argument.size() < 2 || !argument.startsWith('-')) {
            line.paths << argument;
            continue;
        }
        if (argument == "--") {
            optionsOver = true;
            continue;
        }
        if (argument.startsWith("--")) {
            const qsizetype equals = argument.indexOf('=');
            const QByteArray name = equals < 0 ? argument : argument.left(equals);
            const std::optional<QByteArray> attached =
                equals < 0 ? std::nullopt : std::optional(argument.mid(equals + 1));
            static const QList<std::pair<QByteArray, char>> withValue{
                {"--to", 't'}, {"--output", 'o'}, {"--jobs", 'j'}};
            static const QList<std::pair<QByteArray, char>> alone{
                {"--quiet", 'q'}, {"--dry-run", 'n'}, {"--help", 'h'}, {"--version", 'V'}};
            const auto valued = std::find_if(withValue.begin(), withValue.end(),
                                             [&](const auto &option) { return option.first == name; });
            const auto flag = std::find_if(alone.begin(), alone.end(),
                                           [&](const auto &option) { return option.first == name; });
            bool qtValue = false;
            if (valued != withValue.end()) {
                apply(valued->second, valueOf(name, attached));
            } else if (flag != alone.end() && attached) {
                //: A usage error, such as --quiet=yes; %1 is the option
                fail(TCommandLine::tr("option '%1' takes no value").arg(Quoted(name)));
            } else if (flag != alone.end()) {
                help = help || (flag->second == 'h' && !version);
                version = version || (flag->second == 'V' && !help);
                apply(flag->second, {});
            } else if (IsQtOption(name.mid(2), &qtValue)) {
                windowOptions << name;
                if (qtValue && !attached)
                    ++at;
            } else {
                //: A usage error; %1 is the option as typed
                fail(TCommandLine::tr("unknown option '%1'").arg(Quoted(name)));
            }
            continue;
        }
        const qsizetype equals = argument.indexOf('=');
        bool qtValue = false;
        if (IsQtOption(argument.mid(1, equals < 0 ? -1 : equals - 1), &qtValue)) {
            windowOptions << (equals < 0 ? argument : argument.left(equals));
            if (qtValue && equals < 0)
                ++at;
            continue;
        }
        // Short options, several in one argument ("-qn"); a value follows its letter ("-j4")
        // or comes as the next argument.
        for (qsizetype letter = 1; letter < argument.size(); ++letter) {
            const char option = argument.at(letter);
            if (option == 't' || option == 'o' || option == 'j') {
                const QByteArray rest = argument.mid(letter + 1);
                apply(option, valueOf(QByteArray("-") + option,
                                      rest.isEmpty() ? std::nullopt : std::optional(rest)));
                break;
            }
            if (option == 'q' || option == 'n') {
                apply(option, {});
            } else if (option == 'h') {
                help = help || !version;
                ours = true;
            } else {
                fail(TCommandLine::tr("unknown option '%1'").arg(QStringLiteral("-") + QLatin1Char(option)));
                break;
            }
        }
    }
    if (help || version) {
        line.action = help ? TCommandLine::Help : TCommandLine::Version;
        line.error.clear();
        return line;
    }
    if (ours && !windowOptions.isEmpty())
        fail(TCommandLine::tr("unknown option '%1'").arg(Quoted(windowOptions.constFirst())));
    if (line.error.isEmpty() && ours && !line.to)
        //: A usage error: options were given, but not --to. Keep --to, mp3 and amr as they are
        fail(TCommandLine::tr("--to is missing: give mp3 or amr"));
    if (line.error.isEmpty() && ours && line.paths.isEmpty())
        //: A usage error: options were given, but no file or folder
        fail(TCommandLine::tr("no file or folder to convert"));
    line.action = !line.error.isEmpty() ? TCommandLine::Usage
        : ours                          ? TCommandLine::Convert
                                        : TCommandLine::Window;
    return line;
}

namespace {

// `text` in lines of at most `width` columns, broken at spaces; each line after the first
// starts with `indent` columns of spaces, as the first is expected to stand after them.
QString Wrapped(const QString &text, int indent, int width)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && indent + TConsole::Columns(line + u' ' + word) > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    lines << line;
    return lines.join(u'\n' + QString(indent, u' '));
}

// --help keeps within the width of a classic terminal.
constexpr int kHelpWidth = 79;

} // namespace

QString HelpText(int cores)
{
    const QString kinds = QString::fromLatin1(
        TextsOf(TDirection::AmrToMp3).inputExtensions.join(' '));
    const struct {
        QString option;
        QString what;
    } options[] = {
        {QStringLiteral("-t, --to mp3|amr"),
         //: --to: %1 is the list of endings taken for MP3, such as ".amr .awb .3ga"
         TCommandLine::tr("make MP3 from AMR recordings (%1), or AMR from MP3 files").arg(kinds)},
        {QStringLiteral("-o, --output DIR"),
         TCommandLine::tr("put the outputs in DIR, a folder's memos in DIR/FOLDER/...; "
                          "without it, each output goes beside its memo")},
        {QStringLiteral("-j, --jobs N"),
         TCommandLine::tr("run at most N codecs at once (by default one per core: %1 here)")
             .arg(QLocale().toString(cores))},
        {QStringLiteral("-q, --quiet"), TCommandLine::tr("print failures only")},
        {QStringLiteral("-n, --dry-run"),
         TCommandLine::tr("print each memo and the output it would get; make nothing")},
        {QStringLiteral("-h, --help"), TCommandLine::tr("print this help and exit")},
        {QStringLiteral("    --version"), TCommandLine::tr("print the version and exit")},
    };
    int width = 0;
    for (const auto &option : options)
        width = std::max(width, TConsole::Columns(option.option));
    QStringList lines{
        //: The first line of --help. Keep "tolvane"; FILE and FOLDER, the user's own, may be translated
        TCommandLine::tr("Usage: tolvane [FILE|FOLDER]..."),
        //: The second line of --help, under the first, its "tolvane" under the first's. Keep "tolvane --to mp3|amr"; the words in capitals as in the first line
        TCommandLine::tr("  or:  tolvane --to mp3|amr [OPTION]... FILE|FOLDER..."),
        QString(),
        Wrapped(TCommandLine::tr("Open the window with the files named, or convert AMR voice memos "
                                 "to MP3 and MP3 files to AMR without a window, a folder with the "
                                 "files below it."),
                0, kHelpWidth),
        QString()};
    for (const auto &option : options) {
        const int indent = 2 + width + 2;
        lines << QStringLiteral("  ") + option.option
                + QString(indent - 2 - TConsole::Columns(option.option), u' ')
                + Wrapped(option.what, indent, kHelpWidth);
    }
    lines << QString()
          << Wrapped(TCommandLine::tr("Exit status: 0 when every file was converted, 1 when a file "
                                      "failed or could not be added, 2 when nothing could start."),
                     0, kHelpWidth)
          << Wrapped(TCommandLine::tr("Ctrl+C ends at once, keeping every finished output."), 0,
                     kHelpWidth);
    return lines.join(u'\n') + u'\n';
}

QString NoGraphicalSessionText()
{
    //: Said in a terminal where there is no desktop. Keep --to, mp3, amr and "tolvane --help" as they are
    static const char *const text = QT_TRANSLATE_NOOP(
        "TCommandLine", "no graphical session (X11 or Wayland) to open the window in; to convert "
                        "without one, use --to mp3 or --to amr (see tolvane --help)");
    return TTranslations::TranslateEarly("TCommandLine", text);
}

QString VersionText()
{
    return QStringLiteral("tolvane %1\n").arg(QStringLiteral(TOLVANE_VERSION));
}
