#pragma once

// Whether the machine has a network connection, to word connection errors.
class NetworkStatus {
public:
    static bool isOnline();
};
