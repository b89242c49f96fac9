/*
 * Translates Qt's socket states and errors into classic numbers and puts a state number into words
 * for display. The functions keep no state; a number from fromSocket can go straight to
 * GetStateText.
 */
#include "signctl/SocketStates.h"

namespace SocketStates {

QString GetStateText(std::uint8_t state)
{
    // Stays in place for numbers without a case, so 1 reads "Unknown [1]". Each text ends with the
    // opening bracket that the return line closes after the number.
    const char* text = "Unknown [";
    switch (state) {
    case 0:
        text = "Closed [";
        break;
    case 2:
        text = "Listening [";
        break;
    case 3:
        text = "Connection Pending [";
        break;
    case 4:
        text = "Resolving Host [";
        break;
    case 5:
        text = "HostResolved [";
        break;
    case 6:
        text = "Connecting [";
        break;
    case 7:
        text = "Connected [";
        break;
    case 8:
        text = "Closing [";
        break;
    case 9:
        text = "Error [";
        break;
    default:
        break;
    }
    return QLatin1String(text) + QString::number(state) + QLatin1Char(']');
}

std::uint8_t fromSocket(QAbstractSocket::SocketState state, bool errorReported)
{
    switch (state) {
    case QAbstractSocket::UnconnectedState:
        // The error mark counts only while the socket is unconnected: one that failed and is
        // connecting again reads as 6, not 9. The numbers 3 and 5 have texts above, but no Qt
        // state maps to them.
        return errorReported ? Error : Closed;
    case QAbstractSocket::HostLookupState:
        return 4;
    case QAbstractSocket::ConnectingState:
        return 6;
    case QAbstractSocket::ConnectedState:
        return Connected;
    case QAbstractSocket::BoundState:
        return 1;
    case QAbstractSocket::ListeningState:
        return 2;
    case QAbstractSocket::ClosingState:
        return 8;
    }
    // Reached only by a value outside the enumeration. With no default in the switch, a compiler
    // can warn when a state is not handled.
    return 1;
}

// Each listed error has its own number, whereas -1 is shared by all the others and does not tell
// them apart.
std::int32_t errorNumber(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return 10061;
    case QAbstractSocket::RemoteHostClosedError:
        return 10053;
    case QAbstractSocket::HostNotFoundError:
        return 11001;
    case QAbstractSocket::SocketAccessError:
        return 10013;
    case QAbstractSocket::SocketResourceError:
        return 10055;
    case QAbstractSocket::SocketTimeoutError:
        return 10060;
    case QAbstractSocket::NetworkError:
        return 10050;
    case QAbstractSocket::AddressInUseError:
        return 10048;
    case QAbstractSocket::SocketAddressNotAvailableError:
        return 10049;
    case QAbstractSocket::UnsupportedSocketOperationError:
        return 10045;
    default:
        return -1; // no classic number; the description still names it
    }
}

} // namespace SocketStates
