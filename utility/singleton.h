#pragma once

#include <QtGlobal>

// The one-instance rule of the process-wide objects: a second construction and
// a use before construction end the program with a message naming the class.
template<typename T>
class Singleton
{
public:
    static T* instance()
    {
        if (s_instance == nullptr)
            qFatal("%s singleton not allocated!", T::staticMetaObject.className());
        return s_instance;
    }

    // For callers that may run without the object (no fatal message).
    static T* instanceOrNull() { return s_instance; }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    explicit Singleton(T* self)
    {
        if (s_instance != nullptr)
            qFatal("%s singleton already defined!", T::staticMetaObject.className());
        s_instance = self;
    }

    ~Singleton()
    {
        if (s_instance == static_cast<T*>(this))
            s_instance = nullptr;
    }

private:
    static inline T* s_instance = nullptr;
};
