#include "json_object.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace tenacor::workbook {

namespace {

Message parseReason(QJsonParseError::ParseError error) {
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        return {"un oggetto non chiuso da \"}\"", "an object not closed by \"}\""};
    case QJsonParseError::MissingNameSeparator:
        return {"manca \":\" dopo un nome", "a \":\" is missing after a name"};
    case QJsonParseError::UnterminatedArray:
        return {"un elenco non chiuso da \"]\"", "a list not closed by \"]\""};
    case QJsonParseError::MissingValueSeparator:
        return {"manca \",\" fra due valori", "a \",\" is missing between two values"};
    case QJsonParseError::IllegalValue: return {"un valore non valido", "a value that is not valid"};
    case QJsonParseError::TerminationByNumber:
        return {"il testo finisce dentro un numero", "the text ends inside a number"};
    case QJsonParseError::IllegalNumber: return {"un numero non valido", "a number that is not valid"};
    case QJsonParseError::IllegalEscapeSequence:
        return {"una sequenza con \"\\\" non valida", "an escape with \"\\\" that is not valid"};
    case QJsonParseError::IllegalUTF8String: return {"un testo che non è UTF-8", "a text that is not UTF-8"};
    case QJsonParseError::UnterminatedString:
        return {"un testo non chiuso dalle virgolette", "a text not closed by its quotes"};
    case QJsonParseError::MissingObject:
        return {"manca un oggetto dove è atteso", "an object is missing where one is expected"};
    case QJsonParseError::DeepNesting:
        return {"troppi livelli annidati", "too many levels nested in each other"};
    case QJsonParseError::DocumentTooLarge: return {"il testo è troppo grande", "the text is too large"};
    case QJsonParseError::GarbageAtEnd: return {"altro testo dopo la fine", "more text after its end"};
    case QJsonParseError::NoError: break;
    }
    return {"un testo che non si legge", "a text that cannot be read"};
}

} // namespace

JsonObjectRead readJsonObject(const std::string& text, const Message& expected) {
    QJsonParseError parseError;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(text.data(), static_cast<qsizetype>(text.size())), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return {{},
                Message{"JSON: ", "JSON: "} + parseReason(parseError.error) +
                    Message{" alla posizione ", " at offset "} + std::to_string(parseError.offset)};
    if (!document.isObject()) {
        const Message found = document.isArray() ? Message{"un elenco [...]", "a list [...]"}
                                                 : Message{"un valore solo", "a single value"};
        return {{},
                Message{"il file contiene ", "the file holds "} + found + Message{", non ", ", not "} +
                    expected + Message{" (un oggetto {...})", " (an object {...})"}};
    }
    return {document.object(), std::nullopt};
}

} // namespace tenacor::workbook
