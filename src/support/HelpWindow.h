#pragma once

#include <QMainWindow>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;
class QToolButton;

// The help: HTML topics shipped in the program's "help" folder, shown with
// their contents beside them, Back and Forward, and a search through every
// topic.  One window for the program, opened at a topic by its context
// number.
class THelpWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit THelpWindow(QWidget *parent = nullptr);

    QListWidget *Topics = nullptr;
    QTextBrowser *Browser = nullptr;
    QLineEdit *SearchBox = nullptr;
    QToolButton *BackButton = nullptr;
    QToolButton *ForwardButton = nullptr;
    QToolButton *ContentsButton = nullptr;
    // Says that the topics are in English; null when the program speaks it.
    QLabel *LanguageNote = nullptr;

    // The topic file of a context number: 1009 contents, 1012 technical
    // support, 911 frequently asked questions; empty for another number.
    static QString TopicOfContext(int context);
    // The folder of the help topics, or empty when the program has none.
    static QString HelpFolder();

    // Shows the topic; false when it is not there.
    bool ShowTopic(const QString &fileName);
    // Lists the topics whose text holds every word typed in the search box
    // (without regard to case) and shows the first, with the words marked.
    void Search();
    QString CurrentTopic() const;
};

// Opens the program's help at a context number, in its one help window;
// a missing help folder or topic is named in a message.
void ShowHelpContext(int context);
