#pragma once

// How a list file is merged into the roster.
struct LoadOptions {
    bool clearList = true;
    bool addParticipants = true;
    bool includeExclusions = true;
    bool addPreviousExclusions = false;
};
