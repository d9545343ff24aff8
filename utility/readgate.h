#pragma once

#include <atomic>
#include <thread>

// Keeps readers that do not take the store's lock away from lists that a
// worker fills. A worker raises the gate for the length of a load or an
// import; while it is raised every other thread is refused (readers answer
// null or empty), and raising it waits for the reads already under way, so
// no reader sees a list reallocate under it. The thread that raised the gate
// is the filler and keeps reading as usual.
class ReadGate
{
public:
    // One read on the current thread; false means refused.
    class Reading
    {
    public:
        explicit Reading(ReadGate* gate)
            : m_gate(gate)
            , m_counted(gate != nullptr && ReadGate::fillingDepth() == 0)
        {
            if (!m_counted)
                return;
            m_gate->m_readers.fetch_add(1);
            if (m_gate->m_busy.load() != 0) {
                m_gate->m_readers.fetch_sub(1);
                m_counted = false;
                m_refused = true;
            }
        }
        ~Reading()
        {
            if (m_counted)
                m_gate->m_readers.fetch_sub(1);
        }
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

        explicit operator bool() const { return !m_refused; }

    private:
        ReadGate* m_gate;
        bool m_counted;
        bool m_refused = false;
    };

    // Raises the gate for a fill that the current thread runs itself.
    void raiseForFill()
    {
        ++fillingDepthRef();
        m_busy.fetch_add(1);
    }
    void lowerAfterFill()
    {
        m_busy.fetch_sub(1);
        --fillingDepthRef();
    }
    // Raises the gate for a fill that another thread will run.
    void raise() { m_busy.fetch_add(1); }
    void lower() { m_busy.fetch_sub(1); }

    // Returns once no refused-while-busy reader is inside a read. Called after
    // raising, outside the store's lock (a reader may be waiting for it).
    void waitForReaders() const
    {
        while (m_readers.load() != 0)
            std::this_thread::yield();
    }

    int busy() const { return m_busy.load(); }
    // True on a thread that would be refused now.
    bool refuses() const { return m_busy.load() != 0 && fillingDepth() == 0; }

    static int fillingDepth() { return fillingDepthRef(); }

private:
    static int& fillingDepthRef()
    {
        static thread_local int depth = 0;
        return depth;
    }

    std::atomic<int> m_busy = 0;
    std::atomic<int> m_readers = 0;
};
