#pragma once

#include "foundation/objects/SingletonBehaviour.h"

/// A SingletonBehaviour whose later copy takes its whole scene object with it.
template <class T>
class Singleton : public SingletonBehaviour<T> {
protected:
    void OnCreate() override {
        if (Singleton::Instance() == this) {
            SingletonBehaviour<T>::OnCreate();
            return;
        }
        Log::Info(this->Item()->objectName());
        Destroy(this->Item());
    }
};
