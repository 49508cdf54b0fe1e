#pragma once

#include <string>
#include <vector>

namespace engine {

// Text-to-speech. Every call comes from the frame loop's thread and returns at once; the
// speaking itself happens elsewhere. A text added before the first initialise, or after a
// shutdown, is not spoken.
class Speech {
  public:
    virtual ~Speech() = default;

    // Prepares speaking in `locale` ("es-ES", "en-GB"). `engine` names the speech engine a
    // phone would be asked for; a desktop has the one it has.
    virtual void initialise(const std::string& locale, const std::string& engine) = 0;
    // Silences the text being spoken and drops the ones waiting.
    virtual void stop() = 0;
    // Queues `text` after the ones waiting, in the locale of the latest initialise.
    virtual void add(const std::string& text) = 0;
    // Stops and releases the speech engine; the next initialise starts it again.
    virtual void shutdown() = 0;
    // Opens the system's speech settings where it has any.
    virtual void openSettings() = 0;
    // The name of the system's default speech engine.
    virtual std::string engineName() const = 0;
};

// The headless double: records what it was asked to speak, and in which locale.
class RecordingSpeech final : public Speech {
  public:
    struct Utterance {
        std::string text;
        std::string locale;
        friend bool operator==(const Utterance&, const Utterance&) = default;
    };

    void initialise(const std::string& locale, const std::string& engine) override;
    void stop() override { ++stops_; }
    void add(const std::string& text) override;
    void shutdown() override;
    void openSettings() override { ++settingsOpened_; }
    std::string engineName() const override { return "headless"; }

    // Every text added while initialised, oldest first.
    const std::vector<Utterance>& spoken() const { return spoken_; }
    // The locale of the latest initialise; empty before it and after a shutdown.
    const std::string& locale() const { return locale_; }
    int initialisations() const { return initialisations_; }
    int stops() const { return stops_; }
    int settingsOpened() const { return settingsOpened_; }
    // {"spoken":[{"text":...,"locale":...}],"locale":...,"initialisations":N,"stops":N}, with
    // "locale" null while not initialised.
    std::string toJson() const;

  private:
    std::vector<Utterance> spoken_;
    std::string locale_;
    int initialisations_ = 0;
    int stops_ = 0;
    int settingsOpened_ = 0;
};

}  // namespace engine
