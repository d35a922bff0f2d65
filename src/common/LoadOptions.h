#pragma once

// How a list file is merged into the roster.
struct LoadOptions {
    bool clearList = true;
    bool addParticipants = true;
    bool includeExclusions = true;
    bool addPreviousExclusions = false;
    // Nothing is loaded and nothing changes.
    bool cancelled = false;
};
