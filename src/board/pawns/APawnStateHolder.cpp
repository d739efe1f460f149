/*
 * Makes a pawn idle again, and announces it, when the socket reports a successful reconnection.
 */
#include "board/pawns/APawnStateHolder.h"

#include "online/socket/SocketHandler.h"

void APawnStateHolder::OnStart() {
    if (const SocketHandler* socket = SocketHandler::GetInstance())
        connect(socket, &SocketHandler::reconnectionSuccessEvent, this, &APawnStateHolder::Reset);
}
