#pragma once

#include <string>

#include "engine/Component.h"

namespace dialogs {

// Fetches the developer's list of other games before its first frame and writes it to the log,
// one information line per line of the list.
class ReadMoreGames : public engine::ComponentOf<ReadMoreGames> {
  public:
    // Path of the list on the developer's server.
    static constexpr char kPath[] = "/APPS/DIDURAVA/moregames";
    // The developer's server and the list's folder ("" when the deployment sets no server).
    std::string URL = defaultUrl();
    std::string FILE = "games.txt";

    std::string getURL() const { return URL + "/" + FILE; }
    std::string getURLImatge(const std::string& nomImage) const { return URL + "/img/" + nomImage; }
    void readServerCopyLocal();

    static std::string defaultUrl();

  protected:
    void started() override { readServerCopyLocal(); }

  private:
    engine::Task download();
};

}  // namespace dialogs
