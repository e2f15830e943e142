#pragma once

#include "platform/FailureGuarded.h"

#include <QWidget>

#include <array>
#include <memory>

class Picture;
class QPushButton;
class picCanvas;

// The getting-started tour: a small window, never modal, that steps through nine topics. The topic
// buttons down its left side are pictures; the current topic's page fills the right side. It keeps
// nothing: every newly opened tour starts at the first topic.
class GettingStartedWindow : public FailureGuarded<QWidget>
{
    Q_OBJECT

public:
    GettingStartedWindow();
    ~GettingStartedWindow() override;

    // The open tour; a new one (which runs its opening) when none is open.
    static GettingStartedWindow& instance();
    static bool isOpen();
    bool closedForGood() const { return mClosed; }

    static constexpr int topicCount = 9;
    // The label drawn on topic n's button and the name of its page picture (n from 1 to 9).
    static QString topicLabel(int topic);
    static QString pagePictureName(int topic);

    // The current topic, 1 to 9.
    int currentTopic() const { return index; }
    // Topic n's button (n from 1 to 9).
    picCanvas* topicCanvas(int topic) const;

    picCanvas* InfoCanvas = nullptr;
    std::array<picCanvas*, topicCount> Canvases{};
    QPushButton* BackButton = nullptr;
    QPushButton* NextButton = nullptr;

    void BackButton_Action();
    void NextButton_Action();

protected:
    void setIndex(int topic, bool update);
    void updateCanvases();
    void displayInfo();

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void bindHandlers();
    void Event_Open();
    void Event_Close();
    void endWindow();
    // Topic n's button as it looks for the current topic: its background and its label.
    std::unique_ptr<Picture> topicPicture(int topic) const;

    int index = 1;
    bool mOpenRun = false;
    bool mClosed = false;
};
